// Another copy of the program, as far as a database file is concerned, for the tests of who has
// a file open. The first argument says what it does with the file named by the second:
//   acik  opens it and keeps it open (no transaction) until its input ends;
//   tek   holds it alone (ExclusiveUse) until its input ends;
//   ac    tries to open it once and says how that went.
// It prints "acik", "tek" or "acildi", or "kilitli: <message>" (or "hata: <message>" for any
// other failure), on a line of its own.
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FileUse.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void say(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

void waitForEndOfInput()
{
    while (std::getchar() != EOF) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QString what = args.at(1);
    const QString path = args.at(2);
    try {
        if (what == u"acik") {
            nuvri::db::Database db = nuvri::db::Database::open(path);
            db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            say(QStringLiteral("acik"));
            waitForEndOfInput();
        } else if (what == u"tek") {
            const nuvri::db::ExclusiveUse alone(path);
            say(QStringLiteral("tek"));
            waitForEndOfInput();
        } else if (what == u"ac") {
            nuvri::db::Database db = nuvri::db::Database::open(path);
            say(QStringLiteral("acildi"));
        } else {
            return 2;
        }
    } catch (const nuvri::db::Error& e) {
        const bool locked = e.kind() == nuvri::db::ErrorKind::Locked;
        say((locked ? QStringLiteral("kilitli: ") : QStringLiteral("hata: ")) + e.message());
        return locked ? 1 : 3;
    }
    return 0;
}
