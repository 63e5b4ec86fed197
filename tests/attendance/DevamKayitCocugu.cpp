// A second clerk saving attendance, for the test of two copies writing one year database at
// once: in the data root given as the first argument (school 1, school year 2023-2024, working
// month March 2024) it saves, through the one-student window's save, the year of each student
// numbered from the second argument to the third: on every month a workplace absence "X" on
// day (number mod 28) + 1. With a fourth argument, a number of days, that day moves on by it
// and every student's year is read before the start, as a window opened before the other
// clerk's saves: each save compares with that. It prints "hazir" once the databases are open
// (and the years read) and waits for a line on its input, so that two copies start together;
// then one line per student, "tamam <no>" or "kilit <no>: <message>" (the save reported the file
// in use) or "hata <no>: <message>", and "bitti" at the end.
#include "attendance/entry/DevamsizlikKurallari.h"
#include "attendance/entry/OgrenciDevamYili.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Locale.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>

#include <cstdio>
#include <map>

namespace {

void say(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4 && args.size() != 5)
        return 2;
    using namespace nuvri;
    ui::setTurkishLocale();
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    CalismaBaglamiKur(args.at(1));
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2023-2024");
    o.gYazmaHakki = true;
    o.gIslemYili = 2024;
    o.gIslemAyi = 3;
    VeritabaniAc();
    SabitBilgileriYukle();
    const int first = args.at(2).toInt();
    const int last = args.at(3).toInt();
    const bool readBefore = args.size() == 5;
    const int offset = readBefore ? args.at(4).toInt() : 0;
    std::map<int, std::vector<OgrenciYiliAyi>> readEarlier;
    if (readBefore)
        for (int no = first; no <= last; ++no)
            readEarlier[no] = OgrenciYiliniOku(DevamsizlikAnahtarNo(QString::number(no)));
    say(QStringLiteral("hazir"));
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;

    for (int no = first; no <= last; ++no) {
        const QString key = DevamsizlikAnahtarNo(QString::number(no));
        const int day = (no + offset) % 28 + 1;
        QString outcome;
        try {
            const std::vector<OgrenciYiliAyi> read =
                readBefore ? readEarlier[no] : OgrenciYiliniOku(key);
            std::vector<OgrenciYiliAyi> year = read;
            for (OgrenciYiliAyi& month : year)
                month.isletme[day] = QStringLiteral("X");
            const int before = int(dialogs.messages().size());
            if (OgrenciYiliniKaydet(key, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"),
                                    read, year, true)
                    .yazildi) {
                outcome = QStringLiteral("tamam %1").arg(no);
            } else {
                const QString text = int(dialogs.messages().size()) > before
                                         ? dialogs.lastMessage().message.text
                                         : QString();
                outcome =
                    QStringLiteral("%1 %2: %3")
                        .arg(text.contains(QStringLiteral("kullanılıyor")) ? QStringLiteral("kilit")
                                                                           : QStringLiteral("hata"))
                        .arg(no)
                        .arg(QString(text).replace(u'\n', u' '));
            }
        } catch (const db::Error& e) {
            outcome = QStringLiteral("%1 %2: %3")
                          .arg(e.kind() == db::ErrorKind::Locked ? QStringLiteral("kilit")
                                                                 : QStringLiteral("hata"))
                          .arg(no)
                          .arg(e.message());
        }
        say(outcome);
    }
    TumVeritabanlariniKapat();
    say(QStringLiteral("bitti"));
    return 0;
}
