// Another clerk at another computer, for the tests of two clerks on one data root: in the data
// root given as the first argument it opens the record window on school 1 of 2024-2025, shows
// the student of the given number and names, types the value into the given box and presses
// "&Kaydet", as a clerk would. It prints the title of every message shown, one a line, then
// "bitti".
//   nuvri_ogrenci_katibi_cocugu <root> <number> <first name> <surname> <box> <value>
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Locale.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/records/ogrenci_bilgi_kayit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const QStringList a = QApplication::arguments();
    if (a.size() != 7)
        return 2;
    nuvri::ui::setTurkishLocale();
    nuvri::ui::ScriptedDialogs dialoglar;
    nuvri::ui::ScopedDialogs kapsam(dialoglar);
    nuvri::CalismaBaglamiKur(a.at(1));
    nuvri::OturumBilgisi& o = nuvri::oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2024;
    o.gIslemAyi = 10;
    o.gKullaniciAdi = QStringLiteral("ikinci");
    o.gGirisHakki = true;
    o.gYazmaHakki = true;
    nuvri::VeritabaniAc();
    {
        nuvri::ogrenci_bilgi_kayit pencere;
        for (const auto& [ad, deger] :
             {std::pair{"wogrenci_numarasi", a.at(2)}, std::pair{"wogrenci_adi", a.at(3)},
              std::pair{"wogrenci_soyadi", a.at(4)}})
            pencere.findChild<QLineEdit*>(QString::fromLatin1(ad))->setText(deger);
        QString numara = a.at(2);
        pencere.OgrencileriGoster(numara);
        QLineEdit* kutu = pencere.findChild<QLineEdit*>(a.at(5));
        if (!kutu)
            return 3;
        kutu->setText(a.at(6));
        pencere.findChild<QPushButton*>(QStringLiteral("Command1_9"))->click();
    }
    nuvri::TumVeritabanlariniKapat();
    for (const auto& m : dialoglar.messages())
        std::puts(qPrintable(m.message.title));
    std::puts("bitti");
    std::fflush(stdout);
    return 0;
}
