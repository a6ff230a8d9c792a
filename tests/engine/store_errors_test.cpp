#include "engine/records/table.h"
#include "engine/store/groupedwrites.h"
#include "engine/store/platform.h"
#include "tests/engine/storetest.h"
#include "tests/support/files.h"
#include "tests/support/relay.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Engine;

TEST(LocalFailures, WhatCannotBeOpenedIsNamed)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"text"_s);
    QDir(folder.path()).mkpath(u"asfolder/Corvane.sqlite"_s);
    putContent(folder.filePath(u"text/Corvane.sqlite"_s), QByteArray(5000, 'x'));
    const std::tuple<QString, ErrorCode, QString> cases[] = {
        {QString(), ErrorCode::CannotOpen, u"No database folder"_s},
        {folder.filePath(u"missing"_s), ErrorCode::NoDatabase, folder.filePath(u"missing"_s)},
        {folder.path(), ErrorCode::NoDatabase, u"make a new company"_s},
        {folder.filePath(u"asfolder"_s), ErrorCode::CannotOpen, u"Corvane.sqlite in "_s + folder.path()},
        {folder.filePath(u"text"_s), ErrorCode::NotADatabase, u"Corvane.sqlite in "_s + folder.path()},
    };
    for (const auto &[directory, code, named] : cases) {
        TestUser user(QStringList{u"local"_s, directory});
        EXPECT_TRUE(fails([&] { user.connection(); }, code, named));
        EXPECT_FALSE(user.database.isOpen());
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(u"Corvane.sqlite"_s))) << "asking made no file";
}

TEST(LocalFailures, AFullDiskUndoesTheTransactionAndSaysSo)
{
    TestStore store(Store::Local);
    Connection &connection = store.connection();
    store.execute(u"CREATE TABLE T (a INTEGER PRIMARY KEY, b TEXT); INSERT INTO T VALUES (1, 'kept'); "
                  "PRAGMA max_page_count = 100; PRAGMA cache_size = 10"_s); // writes before the commit
    const auto fill = [&] {
        Transaction transaction(connection);
        const StatementPtr insert = connection.prepare(u"INSERT INTO T (b) VALUES (?)"_s);
        insert->bindText(0, QString(10000, u'x'));
        for (int i = 0; i < 1000; ++i)
            insert->execute();
        transaction.commit();
    };
    EXPECT_TRUE(fails(fill, ErrorCode::DiskFull, store.directory()));
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(store.found(u"SELECT a, b FROM T"_s), u"1|kept");
}

TEST(LocalFailures, WhatCannotBeWrittenIsRefused)
{
    TestStore store(Store::Local);
    store.database().close();
    const QByteArray folder = store.directory().toLocal8Bit();
    chmod(folder.constData(), 0777);
    for (const char *name : {"/Corvane.sqlite", "/Corvane.lck"})
        chmod((folder + name).constData(), 0666);
    constexpr uid_t nobody = 65534; // root may write everywhere
    const uid_t me = geteuid();
    for (const char *name : {"/Corvane.sqlite", "/Corvane.lck"}) {
        chmod((folder + name).constData(), 0444);
        EXPECT_EQ(seteuid(me == 0 ? nobody : me), 0);
        EXPECT_TRUE(fails([&] { store.anotherUser()->connection(); }, ErrorCode::ReadOnly, store.directory()));
        EXPECT_EQ(seteuid(me), 0);
        chmod((folder + name).constData(), 0666);
    }
}

// --- server --------------------------------------------------------------------------------------------------------

TEST(RemoteFailures, WhatCannotBeReachedIsNamed)
{
    const TestStore store(Store::Remote); // sets the port
    const QString here = u"127.0.0.1"_s, postgres = u"postgres"_s, zorvadin = u"zorvadin"_s;
    const auto lan = LinkType::Lan;
    const std::tuple<QString, QString, QString, LinkType, ErrorCode, QString> cases[] = {
        // address, database, password
        {{}, postgres, zorvadin, lan, ErrorCode::CannotOpen, u"No server address"_s},
        {u"127.0.0.2"_s, postgres, zorvadin, lan, ErrorCode::CannotOpen, u"127.0.0.2"_s},
        {here, u"nowhere"_s, zorvadin, lan, ErrorCode::NoDatabase, u"nowhere"_s},
        {here, postgres, u"wrong"_s, lan, ErrorCode::AccessDenied, here},
        {here, postgres, zorvadin, LinkType::Internet, ErrorCode::CannotOpen, u"encrypted"_s},
        {u"postgres://anna:secret@127.0.0.1"_s, postgres, {}, lan, ErrorCode::CannotOpen, u"no address"_s},
        {u"127.0.0.1 password=secret"_s, postgres, {}, lan, ErrorCode::CannotOpen, u"no address"_s},
        {here, postgres, {}, lan, ErrorCode::AccessDenied, u"password of the account \"zorvadin\""_s},
    };
    for (const auto &[address, database, password, link, code, named] : cases) {
        TestUser user(u"maria"_s, u"Corvane"_s);
        user.useTestServer(database);
        user.session.remoteAddress = address;
        user.session.remotePassword = password;
        user.session.remoteLink = link;
        QString message;
        EXPECT_EQ(errorOf([&] { user.connection(); }, &message), code) << message.toStdString();
        EXPECT_TRUE(message.contains(named) && !message.contains(u"secret"_s)) << message.toStdString();
    }
}

TEST(RemoteFailures, AnotherAccountIsChosenByTheClientLibrarysOwnMeans)
{
    TestStore store(Store::Remote);
    const QTemporaryDir folder;
    const auto file = [&folder](const QString &name, const QByteArray &text) {
        putContent(folder.filePath(name), text);
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        return folder.filePath(name).toUtf8();
    };
    const QByteArray services = file(u"services"_s,
                                     "[right]\nuser=postgres\npassword=zorvadin\n"
                                     "[wrong]\nuser=postgres\npassword=secret\n");
    const QByteArray passwords = file(u"passwords"_s, "*:*:*:postgres:zorvadin\n");
    using Variables = std::vector<std::pair<const char *, QByteArray>>;
    const std::pair<Variables, bool> cases[] = {
        {{{"PGSERVICEFILE", services}, {"PGSERVICE", "right"}}, true},
        {{{"PGSERVICEFILE", services}, {"PGSERVICE", "wrong"}}, false},
        {{{"PGUSER", "postgres"}, {"PGPASSFILE", passwords}}, true},
        {{{"PGUSER", "postgres"}, {"PGPASSWORD", "secret"}}, false},
    };
    for (const auto &[variables, isRight] : cases) {
        SCOPED_TRACE(variables.back().second.toStdString());
        for (const auto &[name, value] : variables)
            qputenv(name, value);
        const auto other = store.anotherUser();
        QString message;
        const auto ask = [&] {
            EXPECT_EQ(rowsOf(other->database, u"SELECT current_user"_s).join(u' '), u"postgres");
        };
        const auto error = errorOf(ask, &message);
        EXPECT_EQ(error, isRight ? std::nullopt : std::optional(ErrorCode::AccessDenied)) << message.toStdString();
        EXPECT_FALSE(message.contains(u"secret"_s)) << message.toStdString();
        for (const auto &[name, value] : variables)
            qunsetenv(name);
    }
}

TEST(RemoteFailures, SomebodysLockIsWaitedForWithinBoundsAndItsHolderNamed)
{
    TestStore store(Store::Remote);
    store.execute(u"CREATE TABLE T (a integer PRIMARY KEY, b integer); INSERT INTO T VALUES (1, 0)"_s);
    const auto anna = store.anotherUser();
    const QString table = u"LOCK TABLE T"_s, row = u"UPDATE T SET b = 1"_s;
    const std::pair<QString, std::function<void()>> cases[] = {
        {table, [&] { store.rows(u"SELECT b FROM T"_s); }},
        {table, [&] { store.execute(u"UPDATE T SET b = 2"_s); }},
        {row, [&] { store.database().change([&] { store.execute(u"UPDATE T SET b = b + 10"_s); }); }},
        {row,
         [&] {
             GroupedWrites writes(store.database());
             for (const char *sql :
                  {"INSERT INTO T SELECT max(a) + 1, 0 FROM T", "UPDATE T SET b = b + 10 WHERE a = 1"}) {
                 const StatementPtr statement = store.connection().prepare(QString::fromLatin1(sql));
                 writes.apply([&](Writes &sink) { sink.send(*statement); });
                 writes.finish();
             }
         }},
    };
    for (const auto &[held, waiting] : cases) {
        SCOPED_TRACE(qPrintable(held));
        anna->execute(u"BEGIN; "_s + held);
        int pauses = 0;
        store.session().waitFor = [&](std::chrono::milliseconds) { ++pauses; };
        EXPECT_TRUE(fails(waiting, ErrorCode::Busy, u"anna on"_s));
        EXPECT_GE(pauses, 1) << "a screen would have stood still";
        EXPECT_FALSE(store.connection().inTransaction());

        store.session().waitFor = [&](std::chrono::milliseconds) { anna->execute(u"ROLLBACK"_s); };
        const int attempts = std::exchange(store.session().lockAttempts, 1200); // however slow the server is
        EXPECT_FALSE(errorOf(waiting));
        store.session().lockAttempts = attempts;
        store.session().waitFor = nullptr;
    }
    EXPECT_EQ(store.found(u"SELECT b FROM T WHERE a = 1"_s), u"22") << "each change once";
    EXPECT_EQ(store.found(u"SELECT COUNT(*) FROM T"_s), u"3") << "what a group before has written likewise";
}

TEST(RemoteFailures, AGroupIsCommittedUpToItsStepBeforeSomebodyIsAskedAboutALock)
{
    for (const bool goesOn : {true, false}) {
        SCOPED_TRACE(goesOn);
        TestStore store(Store::Remote);
        store.execute(u"CREATE TABLE T (a integer PRIMARY KEY); INSERT INTO T VALUES (1)"_s);
        store.session().lockAttempts = 1;
        const auto anna = store.anotherUser();
        Connection &connection = store.connection();
        anna->execute(u"BEGIN; UPDATE T SET a = a"_s);
        int asked = 0;
        GroupedWrites writes(store.database(), {}, [&](const EngineError &) {
            ++asked;
            EXPECT_FALSE(connection.inTransaction()) << "others wait as long as the question stands";
            EXPECT_EQ(store.found(u"SELECT a FROM T ORDER BY a"_s), u"1 10");
            if (goesOn)
                anna->execute(u"ROLLBACK"_s);
            return goesOn;
        });
        const auto step = [&](const QString &first, const QString &second) {
            writes.apply([=, &connection](Writes &sink) {
                for (const QString &sql : {first, second})
                    sink.send(*connection.prepare(sql));
            });
        };
        const auto run = [&] {
            step(u"INSERT INTO T VALUES (9)"_s, u"UPDATE T SET a = 10 WHERE a = 9"_s);
            step(u"INSERT INTO T VALUES (20)"_s, u"UPDATE T SET a = 2 WHERE a = 1"_s);
            writes.finish();
        };
        EXPECT_EQ(errorOf(run), goesOn ? std::nullopt : std::optional(ErrorCode::Busy));
        EXPECT_EQ(asked, 1);
        const QString held = goesOn ? u"2"_s : u"1"_s;
        EXPECT_EQ(store.rows(u"SELECT a FROM T ORDER BY a"_s), (QStringList{held, u"10"_s, u"20"_s}));
    }
}

TEST(RemoteFailures, ATableThatAStrangerWritesToIsNotLocked)
{
    TestStore store(Store::Remote);
    store.execute(u"CREATE TABLE T (a integer)"_s);
    const auto anna = store.anotherUser();
    LockManager &locks = store.locks();
    anna->execute(u"BEGIN; INSERT INTO T VALUES (1)"_s);
    EXPECT_FALSE(locks.tryLockTable(u"T"_s));
    ASSERT_TRUE(locks.ownerOf(u"T"_s));
    EXPECT_EQ(locks.ownerOf(u"T"_s)->user, u"anna"_s);
    anna->execute(u"COMMIT; BEGIN; SELECT * FROM T"_s);
    EXPECT_TRUE(locks.tryLockTable(u"T"_s)) << "readers are not in the way";
}

namespace {

struct ConnectionLostTest : testing::Test
{
    TestStore store{Store::Remote};
    Connection &connection = store.connection();

    void SetUp() override { store.execute(u"CREATE TABLE T (a integer)"_s); }
    void cut() { store.anotherUser(u"keeper"_s)->endOtherSessions(u"maria"_s); }
    QString count() { return store.found(u"SELECT count(*) FROM T"_s); }
};

} // namespace

TEST_F(ConnectionLostTest, TheNextUseConnectsAgain)
{
    EXPECT_EQ(count(), u"0"_s);
    ASSERT_TRUE(connection.locks().tryOpenShared(u"T"_s));
    cut();
    EXPECT_TRUE(connection.hasEnded());
    EXPECT_EQ(count(), u"0"_s) << "with the statement prepared before";
    cut();
    const auto insert = [this] { store.execute(u"INSERT INTO T VALUES (1)"_s); };
    EXPECT_TRUE(fails(insert, ErrorCode::ConnectionLost, u"127.0.0.1"_s));
    EXPECT_EQ(count(), u"0"_s);
    EXPECT_FALSE(store.anotherUser()->locks().tryOpenExclusive(u"T"_s)) << "the table is open as before";
}

TEST_F(ConnectionLostTest, NothingIsWrittenOutsideTheLostTransaction)
{
    for (const bool pipelined : {false, true}) {
        Transaction transaction(connection);
        store.execute(u"INSERT INTO T VALUES (1)"_s);
        if (pipelined)
            connection.prepare(u"INSERT INTO T VALUES (2)"_s)->send();
        cut();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(errorOf([&] { store.execute(u"INSERT INTO T VALUES (3)"_s); }), ErrorCode::ConnectionLost);
            EXPECT_FALSE(connection.inTransaction());
        }
        errorOf([&] { transaction.commit(); }); // which may say again that it is lost
    }
    EXPECT_EQ(count(), u"0"_s);
    {
        GroupedWrites writes(store.database());
        writes.apply([&](Writes &sink) { sink.send(*connection.prepare(u"INSERT INTO T VALUES (4)"_s)); });
        cut();
        EXPECT_EQ(errorOf([&] { writes.finish(); }), ErrorCode::ConnectionLost);
    }
    EXPECT_EQ(count(), u"0"_s);
}

TEST_F(ConnectionLostTest, LostRecordLocksAreNotBelievedIn)
{
    ASSERT_TRUE(connection.locks().tryLockRecord(u"T"_s, {1}));
    cut();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(errorOf([&] { count(); }), ErrorCode::ConnectionLost);
    connection.locks().unlockRecord(u"T"_s, {1});
    EXPECT_EQ(count(), u"0"_s);
    EXPECT_TRUE(connection.locks().tryLockRecord(u"T"_s, {1}));
}

TEST_F(ConnectionLostTest, AnEditIsSavedUnlessSomebodyHasBeenAtTheRecord)
{
    store.database().createTable(madeLayout(u"R"_s, u"ID integer, B integer"_s, u"ID primary"_s));
    store.execute(u"INSERT INTO R VALUES (1, 0), (2, 0)"_s);
    store.session().lockAttempts = 1;
    const auto anna = store.anotherUser();
    const auto holds = [&](const QList<qint64> &key) {
        const bool free = anna->locks().tryLockRecord(u"R"_s, key);
        if (free)
            anna->locks().unlockRecord(u"R"_s, key);
        return !free;
    };
    Table one(store.database(), u"R"_s);
    Table two(store.database(), u"R"_s);
    const auto beginBoth = [&] {
        for (Table *table : {&one, &two}) {
            table->cancel();
            table->open();
        }
        one.findKey({1});
        two.findKey({2});
        one.edit();
        two.edit();
        one.set(u"B", one.integer(u"B") + 1);
        cut();
    };
    beginBoth();
    EXPECT_EQ(rowsOf(store.database(), u"SELECT 1"_s).size(), 1); // connects again, and says nothing of it
    one.post(); // also with the other one still in edit
    EXPECT_FALSE(holds({2}));
    two.set(u"B", 9);
    two.post();
    EXPECT_EQ(store.found(u"SELECT B FROM R ORDER BY ID"_s), u"1 9");

    beginBoth();
    anna->execute(u"UPDATE R SET B = 50 WHERE ID = 1"_s);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(errorOf([&] { one.post(); }), ErrorCode::RecordChanged);
    EXPECT_FALSE(holds({1}));
    beginBoth();
    ASSERT_TRUE(anna->locks().tryLockRecord(u"R"_s, {1}));
    EXPECT_EQ(errorOf([&] { one.post(); }), ErrorCode::RecordLocked);
    anna->locks().unlockRecord(u"R"_s, {1});
    anna->execute(u"DELETE FROM R WHERE ID = 1"_s);
    EXPECT_EQ(errorOf([&] { one.post(); }), ErrorCode::RecordGone);
    EXPECT_EQ(store.found(u"SELECT ID, B FROM R"_s), u"2|9");
}

namespace {

struct BehindARelay : ConnectionLostTest
{
    const QByteArray port = qgetenv("PGPORT");
    Relay relay{port.toInt()};
    std::unique_ptr<TestUser> anna = store.anotherUser();

    BehindARelay()
    {
        qputenv("PGPORT", QByteArray::number(relay.port()));
        qputenv("PGSSLMODE", "disable");
    }
    ~BehindARelay() override
    {
        anna.reset();
        qputenv("PGPORT", port);
        qunsetenv("PGSSLMODE");
    }
};

} // namespace

// What windows ask of the connection meanwhile is refused, and changes nothing of what is under way.
TEST_F(BehindARelay, ASilentServerIsWaitedForWithoutStandingStill)
{
    Connection &annas = anna->connection();
    QString told;
    anna->session.serverChanged = [&](bool isThere) { told += isThere ? u" there"_s : u" gone"_s; };
    const StatementPtr first = annas.prepare(u"SELECT 1"_s);
    const StatementPtr second = annas.prepare(u"SELECT 2"_s);
    anna->session.waitFor = [&](std::chrono::milliseconds) {
        EXPECT_FALSE(annas.hasEnded());
        EXPECT_EQ(errorOf([&] { annas.execute(u"SELECT 3"_s); }), ErrorCode::ConnectionLost);
        EXPECT_EQ(errorOf([&] { first->next(); }), ErrorCode::ConnectionLost);
        relay.speak();
    };
    relay.when("SELECT 1", Relay::Then::FallSilent); // whether or not the second goes along with it
    first->ask();
    ASSERT_TRUE(second->next());
    EXPECT_EQ(second->intAt(0), 2);
    first->reset();
    ASSERT_TRUE(first->next());
    EXPECT_EQ(first->intAt(0), 1);
    EXPECT_EQ(told, u" gone there");
}

// The answer to a commit is lost on its way, or the commit.
TEST_F(BehindARelay, ACommitWhoseAnswerIsLostIsLookedUp)
{
    anna->session.answerWait = std::chrono::seconds(1);
    anna->connection();
    const std::tuple<Relay::Then, QByteArray, std::optional<ErrorCode>, QString> cases[] = {
        // and the rows then
        {Relay::Then::LoseTheAnswer, "COMMIT", std::nullopt, u"1"_s},
        {Relay::Then::LoseTheWord, "COMMIT", ErrorCode::ConnectionLost, u"1"_s},
        {Relay::Then::LoseTheAnswer, "INSERT INTO T", ErrorCode::ConnectionLost, u"1"_s},
        {Relay::Then::LoseTheAnswerAndStop, "COMMIT", ErrorCode::AnswerLost, u"2"_s}};
    for (const auto &[then, word, error, rows] : cases) {
        relay.when(word, then);
        const auto insert = [this] { anna->execute(u"INSERT INTO T VALUES (7)"_s); };
        EXPECT_EQ(errorOf([&] { anna->database.change(insert); }), error);
        EXPECT_EQ(count(), rows);
    }
}

TEST_F(ConnectionLostTest, ReadingStopsWithAnError)
{
    store.execute(u"INSERT INTO T SELECT generate_series(1, 300000)"_s);
    const StatementPtr rows = connection.prepare(u"SELECT a FROM T"_s);
    ASSERT_TRUE(rows->next());
    cut();
    EXPECT_EQ(errorOf([&] {
                  while (rows->next()) { }
              }),
              ErrorCode::ConnectionLost);
    EXPECT_EQ(count(), u"300000"_s);
}
