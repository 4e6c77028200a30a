#pragma once

#include "support/LogbookTest.h"
#include "support/OldLogbook.h"
#include "upgrade/Paivitys.h"

#include <QDir>

/// A test with a small file of the old tables, alone in a folder of its own.
class UpgradeTest : public LogbookTest {
protected:
    UpgradeTest() { givenOld({}); }

    /// Starts over with a file of the old tables, changed by the statements.
    void givenOld(const QStringList& statements, int trips = 0, int catches = 0)
    {
        startOver();
        generateOldLogbook(file, trips, catches);
        Database old(file);
        old.transaction([&] {
            for (const QString& statement : statements)
                old.execute(statement);
        });
    }

    void givenSample(const QString& name)
    {
        startOver();
        makeFile(file, contentsOf(sampleFolder() + name));
    }

    /// Upgrades the file and opens it as `db`.
    void upgrade(const Tilailmoitus& status = [](const QString&) {})
    {
        const Paivitys upgrade(file, TunnistaKanta(file), shared.Pohja(), shared.tyohakemisto, status);
        upgrade.TeeVarakopio();
        upgrade.Paivita();
        db.open(file);
    }

    /// Why the upgrade fails, which must leave the file as it was and nothing beside it.
    QString failure()
    {
        const QByteArray before = contentsOf(file);
        QString reason = "it did not fail";
        try {
            upgrade();
        } catch (const Error& error) {
            reason = error.description();
        }
        EXPECT_TRUE(contentsOf(file) == before) << reason;
        EXPECT_THAT(filesBeside(), testing::ElementsAre("loki.mdb")) << reason;
        return reason;
    }

    QStringList filesBeside() const { return QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden); }

    QString file = path("lokit.v1/loki.mdb");
    const QString backup = path("lokit.v1/loki.old");

private:
    void startOver()
    {
        db.close();
        QDir(path("lokit.v1")).removeRecursively();
        QDir().mkpath(path("lokit.v1"));
    }
};
