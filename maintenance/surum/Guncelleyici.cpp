/*
 * Carries out an updater run: it checks the environment and arguments it was started with, looks
 * up the newest version, and either updates the program or tells why not. The data root goes into
 * the session before the key and the version settings are read. Except after a refused start or a
 * successful update, the run ends by starting the program again.
 */
#include "maintenance/surum/Guncelleyici.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/lib/SystemHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/surum/SurumDenetimi.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace nuvri::surum {

namespace {

const QString kBaslik = QStringLiteral("Güncelleme");

void mesaj(const QString& metin, ui::Icon simge)
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, kBaslik);
}

}  // namespace

QString GuncelleyiciAnahtari()
{
    const QString ayar = UreticiAyari(QStringLiteral("GuncelleyiciAnahtari"));
    return ayar.isEmpty() ? QStringLiteral("wov4484") : ayar;
}

int GuncelleyiciCalistir(const QStringList& argumanlar, const QProcessEnvironment& ortam,
                         const std::function<void(const QString&, const QStringList&)>& yenidenBaslat)
{
    // Started by hand, or by anything but the program's menu item, it does nothing.
    const QString elleBaslatildi =
        QStringLiteral("Güncelleme programı Nuvri'nin \"Versiyon Güncelle(INTERNET'ten)\" menüsünden başlatılır.");
    const QString kok = ortam.value(GuncelleyiciKokDegiskeni());
    const QString program = ortam.value(GuncelleyiciProgramDegiskeni());
    // A relative root is refused, as its meaning would depend on the working folder.
    if (kok.isEmpty() || !QDir::isAbsolutePath(kok) || !QFileInfo(kok).isDir() || program.isEmpty() ||
        !QFileInfo(program).isFile() || !QFileInfo(program).isExecutable()) {
        mesaj(elleBaslatildi, ui::Icon::Critical);
        return 2;
    }
    oturum().gProgramYolu = QDir::cleanPath(kok);
    // The size is tested first so that at(1) and at(2) exist; position 0 is the updater's own
    // name.
    if (argumanlar.size() < 3 || argumanlar.at(1) != GuncelleyiciAnahtari() || argumanlar.at(2) != gProgramNo()) {
        mesaj(elleBaslatildi, ui::Icon::Critical);
        return 2;
    }

    GuncellemeOrtami g;
    g.programDosyasi = QFileInfo(program).absoluteFilePath();
    g.argumanlar = {QStringLiteral("--root"), oturum().gProgramYolu};
    g.geciciKlasor = QDir::tempPath();
    // The updater's own version stands in only when the variable is absent. A variable set to an
    // empty text stays empty and counts as version 0.
    g.mevcutSurum = ortam.value(GuncelleyiciSurumDegiskeni(), ProgramSurumu());
    g.yenidenBaslat = yenidenBaslat;

    // Stays 1 for a missing address, no answer, and a declined or failed update; only an
    // up-to-date program sets it to 0.
    int kod = 1;
    const SurumAyarlari ayarlar = SurumAyarlariniOku();
    // Looked up here although ProgramiGuncelle does it again, because that one returns false
    // without a message when there is no answer or nothing newer.
    BulunanSurum bulunan;
    if (ayarlar.sayfaAdresi.isEmpty()) {
        mesaj(QStringLiteral("Güncelleme sayfasının adresi tanımlı değil (Nuvri.ini, [Uretici] VersiyonSayfasi); "
                             "program olduğu gibi açılacak."),
              ui::Icon::Critical);
    } else if (!SonVersiyonBul(ayarlar, bulunan)) {
        mesaj(QStringLiteral("Güncelleme sunucusuna ulaşılamıyor; program olduğu gibi açılacak."), ui::Icon::Critical);
    } else if (!VersiyonEskiMi(g.mevcutSurum, bulunan.surum)) {
        mesaj(QStringLiteral("Programınız güncel (%1).").arg(g.mevcutSurum), ui::Icon::Information);
        kod = 0;
    } else if (ProgramiGuncelle(g)) {
        // ProgramiGuncelle has already called yenidenBaslat, so going on would start the program
        // twice.
        return 0;  // the new version starts once this program has ended
    }
    // Whatever came of it, the clerk gets the program back as it was.
    if (yenidenBaslat)
        yenidenBaslat(g.programDosyasi, g.argumanlar);
    return kod;
}

}  // namespace nuvri::surum
