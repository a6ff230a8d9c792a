#include "base/origintext.h"
#include "engine/records/tablereader.h"
#include "engine/store/readmoment.h"
#include "engine/store/unawaitedchange.h"
#include "tests/cli/clirunner.h"
#include "tests/engine/storetest.h"
#include "tests/support/files.h"

using namespace Qt::StringLiterals;
using namespace Engine;
using Reason = ReadOrigin::Reason;
using std::chrono::milliseconds;

// A primary and a standby of this program's own, on the loopback address.

namespace {

const auto recovers = u"SELECT CASE WHEN pg_is_in_recovery() THEN 'standby' ELSE 'primary' END"_s;
const auto goods = u"SELECT name FROM goods ORDER BY name"_s;

struct Standby : testing::Test
{
    static inline QTemporaryDir home;
    static QString folder() { return home.filePath(u"servers"_s); }
    static int run(const QString &action)
    {
        return QProcess::execute(QStringLiteral(POSTGRES_SCRIPT), {action, folder()});
    }
    static void SetUpTestSuite()
    {
        qputenv("TALLYMERE_TEST_POSTGRES", folder().toUtf8());
        ASSERT_EQ(run(u"start"_s), 0);
    }
    static void TearDownTestSuite() { run(u"stop"_s); }

    CliRunner cli{Store::Remote}; // drops the database that it leaves
    std::unique_ptr<TestUser> admin; // of the standby
    std::unique_ptr<TestUser> user; // reads from it

    void SetUp() override
    {
        cli.output("init");
        cli.execute(u"CREATE TABLE goods (name text); INSERT INTO goods VALUES ('apples')"_s);
        ASSERT_EQ(run(u"standby"_s), 0);
        const QByteArray primary = contentOf(folder() + "/port"_L1).trimmed();
        const QByteArray copy = contentOf(folder() + "/standby-port"_L1).trimmed();
        admin = cli.anotherUser();
        admin->session.remoteUser = admin->database.remoteName = u"postgres"_s;
        qputenv("PGPORT", copy);
        admin->database.connection();
        qputenv("PGPORT", primary + ',' + copy);
        qputenv("TALLYMERE_TEST_ADDRESS", "127.0.0.1,127.0.0.1");
        user = cli.anotherUser();
        qputenv("PGPORT", primary + ',' + copy);
        user->session.readsFromStandby = true;
        user->session.standbyWait = milliseconds(60'000);
        const QString end = rowsOf(user->database, u"SELECT CAST(pg_current_wal_lsn() AS text)"_s).first();
        while (rowsOf(admin->database, u"SELECT 1 WHERE pg_last_wal_replay_lsn() >= '%1'"_s.arg(end)).isEmpty())
            user->session.pause();
    }
    void TearDown() override
    {
        if (HasFailure())
            errorOf([this] { replay(true); });
        user.reset();
        admin.reset();
        qunsetenv("TALLYMERE_TEST_ADDRESS");
    }
    void replay(bool goesOn) const
    {
        // By statements that only read, as others' writing must not count as this program's.
        rowsOf(admin->database, goesOn ? u"SELECT pg_wal_replay_resume()"_s : u"SELECT pg_wal_replay_pause()"_s);
        while (!goesOn
               && rowsOf(admin->database, u"SELECT pg_get_wal_replay_pause_state()"_s).first() != "paused"_L1)
            user->session.pause();
    }
    void save(const QString &name) const
    {
        user->database.change(
            [&] { user->database.connection().execute(u"INSERT INTO goods VALUES ('%1')"_s.arg(name)); });
    }
    // Another program, of whose writing this one knows nothing.
    static void saveElsewhere(const QString &name) { runElsewhere(u"INSERT INTO goods VALUES ('%1')"_s.arg(name)); }
    static void runElsewhere(const QString &sql)
    {
        const QByteArray port = contentOf(folder() + "/port"_L1).trimmed();
        EXPECT_EQ(
            QProcess::execute(
                u"psql"_s,
                {u"-qX"_s, u"postgresql://zorvadin:zorvadin@127.0.0.1:%1/corvane"_s.arg(QString::fromLatin1(port)),
                 u"-c"_s, sql}),
            0);
    }
    // "standby apples beans"
    QString found(ReadOrigin *origin = nullptr) const
    {
        ReadMoment moment(user->database, ReadFrom::Standby);
        if (origin)
            *origin = moment.origin();
        return (rowsOf(moment.database(), recovers) + rowsOf(moment.database(), goods)).join(u' ');
    }
    static QString foundBy(Database &reading) { return rowsOf(reading, goods).join(u' '); }
};

} // namespace

TEST_F(Standby, IsReadOnceItHasWhatThisProgramHasSavedElseThePrimary)
{
    save(u"beans"_s);
    ReadOrigin origin;
    EXPECT_EQ(found(&origin), u"standby apples beans"_s);
    EXPECT_EQ(origin.behind.count(), 0);
    EXPECT_EQ(origin.server, u"127.0.0.1"_s);
    user->session.readsFromStandby = false;
    EXPECT_EQ(found(), u"primary apples beans"_s);
    user->session.readsFromStandby = true;

    replay(false);
    saveElsewhere(u"cocoa"_s);
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_EQ(found(&origin), u"standby apples beans"_s) << "what others save may be missing, and its time is told";
    EXPECT_GT(origin.behind.count(), 0);
    EXPECT_LT(origin.asOf, before);

    user->session.standbyWait = milliseconds(1);
    save(u"dates"_s);
    EXPECT_EQ(found(&origin), u"primary apples beans cocoa dates"_s);
    EXPECT_EQ(origin.reason, Reason::Behind);
    user->database.connection().execute(u"INSERT INTO goods VALUES ('eggs')"_s); // a commit of its own
    EXPECT_EQ(found(), u"primary apples beans cocoa dates eggs"_s);

    replay(true);
    user->session.standbyWait = milliseconds(60'000);
    EXPECT_EQ(found(), u"standby apples beans cocoa dates eggs"_s);
}

TEST_F(Standby, AConnectionThatStaysOpenGoesToThePrimaryAndBack)
{
    Database reading(user->database, user->database.connection().openReading(user->database));
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});
    EXPECT_EQ(foundBy(reading), u"apples"_s);
    EXPECT_EQ(errorOf([&] { reading.connection().execute(u"INSERT INTO goods VALUES ('x')"_s); }),
              ErrorCode::ReadOnly);
    replay(false);
    save(u"beans"_s);
    EXPECT_EQ(foundBy(reading), u"apples beans"_s);
    EXPECT_EQ(reading.connection().origin().reason, Reason::Behind);
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"primary"_s});
    EXPECT_EQ(errorOf([&] { reading.connection().execute(u"INSERT INTO goods VALUES ('x')"_s); }),
              ErrorCode::ReadOnly);
    {
        TableReader list(reading, u"goods"_s);
        list.open();
        reading.connection().renewReading();
        EXPECT_EQ(reading.connection().origin().reason, Reason::Behind) << "it is there still";
    }
    replay(true);
    reading.connection().renewReading();
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});

    ASSERT_EQ(run(u"standby-stop"_s), 0);
    EXPECT_EQ(foundBy(reading), u"apples beans"_s);
    EXPECT_EQ(reading.connection().origin().reason, Reason::NoneThere);
    ReadOrigin origin;
    EXPECT_EQ(found(&origin), u"primary apples beans"_s);
    EXPECT_EQ(origin.reason, Reason::NoneThere);
}

TEST_F(Standby, WhatNobodyHasWaitedForIsNotMissedAndWhatWasAskedBeforeIsAnswered)
{
    const auto adding = [](const QString &name) {
        return [name](Connection &connection) {
            StatementPtr statement = connection.prepare(u"INSERT INTO goods VALUES (?)"_s);
            statement->bindText(0, name);
            return statement;
        };
    };
    Database reading(user->database, user->database.connection().openReading(user->database));
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});
    replay(false);
    const StatementPtr asked = reading.connection().prepare(goods);
    asked->ask();
    changeUnawaited(user->database, adding(u"beans"_s));
    EXPECT_EQ(foundBy(reading), u"apples beans"_s);
    ASSERT_TRUE(asked->next());
    EXPECT_EQ(asked->textAt(0), u"apples"_s);
    EXPECT_FALSE(asked->next()) << "it was asked before";

    replay(true);
    reading.connection().renewReading();
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});
    replay(false);
    user->database.write(adding(u"cocoa"_s)); // its commit travels with it
    EXPECT_EQ(foundBy(reading), u"apples beans cocoa"_s);
    replay(true);
}

TEST_F(Standby, AListInAnotherOrderBeginsThereAndShowsNoRowThatHasStillToCome)
{
    constexpr int rows = 300;
    const auto add = u"INSERT INTO IHist (ItemID, Quantity) SELECT 1 + i % 2, 1 FROM generate_series(1, %1) AS i"_s;
    user->database.change([&] {
        user->database.connection().execute(u"INSERT INTO Item (ItemID, ItemNo) VALUES (1, 'B'), (2, 'A')"_s);
        user->database.connection().execute(add.arg(rows));
    });
    Database reading(user->database, user->database.connection().openReading(user->database));
    TableReader list(reading, u"IHist"_s);
    list.addLookup({u"ItemNo"_s, FieldType::Text, 20}, {u"ItemID"_s, u"Item"_s, u"ItemID"_s, u"ItemNo"_s});
    list.onLongRead([](const DataSet::ReadOver &) { ADD_FAILURE() << "nothing to wait for"; }, rows / 2);
    list.open();
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});
    replay(false);
    runElsewhere(add.arg(1));
    list.setFilter(u"Quantity = 1"_s);
    list.setFiltered(true);
    list.setSorting({u"ItemNo"_s, true});
    ASSERT_TRUE(list.beginsAnew());
    list.restToCome()(user->database.connection())(); // from the primary
    ASSERT_EQ(list.recordCount(), rows);
    EXPECT_EQ(list.valueAt(rows - 1, list.fieldIndex(u"ItemNo"_s)).toText(), u"A"_s);
    replay(true);
}

TEST_F(Standby, AReadingThatItEndsBeginsAnewAtThePrimary)
{
    QStringList origins;
    user->session.readFrom = [&](const ReadOrigin &origin) {
        origins << Tallymere::originText(origin).section(u", "_s, 1);
    };
    int times = 0;
    const QStringList rows = readAtMoment(user->database, [&](const std::unique_ptr<ReadMoment> &moment) {
        ++times;
        QStringList read = rowsOf(moment->database(), goods);
        if (moment->isOnStandby()) {
            user->database.connection().execute(u"DELETE FROM goods"_s); // and what the moment needs is cleaned up
            user->database.connection().execute(u"VACUUM goods"_s);
            rowsOf(moment->database(), u"SELECT pg_sleep(60)"_s);
        }
        return read;
    });
    EXPECT_EQ(times, 2);
    EXPECT_EQ(rows, QStringList()) << "of one moment, the later one";
    EXPECT_EQ(origins.size(), 2);
    EXPECT_TRUE(has(origins.value(0), u"from the standby server"_s));
    EXPECT_TRUE(has(origins.value(1), u"has ended the reading"_s));
}

TEST_F(Standby, TheCommandLineReadsFromItAndSaysSo)
{
    cli.output("sample");
    for (const Words command : {"totals", "history", "list items", "report Items", "buy", "check"}) {
        EXPECT_TRUE(begins(found(), u"standby"_s)) << "it has everything";
        const CliResult plain = cli.run(command);
        const CliResult read = cli.run(command + Words("--standby"));
        EXPECT_EQ(read.status, 0) << read;
        EXPECT_EQ(read.output, plain.output) << command.first().toStdString();
        EXPECT_TRUE(plain.errors.isEmpty());
        EXPECT_TRUE(has(read.errors, u", from the standby server 127.0.0.1"_s));
    }
    EXPECT_EQ(cli.runBare({u"--data"_s, home.path(), u"totals"_s, u"--standby"_s}).status, 3);
    replay(false);
    saveElsewhere(u"beans"_s); // by the same user perhaps
    EXPECT_TRUE(has(cli.errors("totals --standby", 0), u"too far behind"_s));
    replay(true);
}

// The last one: the two go different ways from then on.
TEST_F(Standby, OneThatHasBeenPromotedIsNoneAnyMore)
{
    Database reading(user->database, user->database.connection().openReading(user->database));
    Database renewed(user->database, user->database.connection().openReading(user->database));
    EXPECT_EQ(rowsOf(reading, recovers), QStringList{u"standby"_s});
    rowsOf(admin->database, u"SELECT pg_promote()"_s);
    renewed.connection().renewReading();
    EXPECT_EQ(renewed.connection().origin().reason, Reason::NoneThere) << "though it has all that the primary has";
    save(u"beans"_s);
    EXPECT_EQ(foundBy(reading), u"apples beans"_s);
    EXPECT_EQ(found(), u"primary apples beans"_s);
}
