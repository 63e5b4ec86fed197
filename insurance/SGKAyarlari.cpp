// The engine's settings routine: the school's SGK settings and the bounds of the working month.
#include "insurance/SGKAyarlari.h"

#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

using sigortamotoru::sayiDegeri;

// A term date counts only as the full eight characters "yyyymmdd".
QString donemTarihi(const QVariant& deger)
{
    // The length is the whole test: a seven-character "2023091" becomes empty, while eight
    // characters of any kind pass.
    const QString metin = NullTrim(deger);
    return metin.size() == 8 ? metin : QString();
}

bool saglikOraniGecerli(const QString& belgeTuru)
{
    const QString tur = belgeTuru.trimmed();
    return tur == u"42" || tur == u"43" || tur == u"50";
}

void ayarSatiriniOku(KurumAyarlari& k, const QString& belgeTuru)
{
    bool sayi = false;
    // A school number that is not a whole number ends the reading here, which leaves the values
    // the caller has just reset and the deduction switches of the run before.
    const int okulKodu = oturum().gOkulNo.trimmed().toInt(&sayi);
    if (!sayi)
        return;
    // Should several rows carry the school's code, the lowest rowid is taken, so repeated runs
    // read the same one.
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi, "
                       "SB_SGK_Meslek_Orani, SB_SGK_Saglik_Orani, SB_Rapor_Dusumu, "
                       "SB_Izin_Dusumu, SB_Sevk_Dusumu, SB_Karantina_Dusumu, "
                       "SB_Sgk_Tescil_Turu, SB_CALISMA_ARALIGI, "
                       "SB_ISLETME_GUNLERINDE_SIGORTA_VAR, SB_SGK_ISLETME_OKUL "
                       "FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ?1 "
                       "ORDER BY SB_Okul_Kodu, _rowid_ LIMIT 1"),
        {okulKodu});
    if (satirlar.empty())
        return;
    const QVariantList& s = satirlar.front();
    // Narrows the number to one byte, so these options are meant for small codes and 0/1 switches.
    const auto bayt = [](const QVariant& v) { return static_cast<quint8>(NullToZero(v)); };

    k.gDonemBaslamaTarihi = donemTarihi(s.at(0));
    k.gDonemBitisTarihi = donemTarihi(s.at(1));
    k.gSgkMeslekOrani = static_cast<float>(NullToZero(s.at(2)));
    k.gSgkSaglikOrani = static_cast<float>(NullToZero(s.at(3)));
    // Must follow the assignment above it: the stored rate is read first and then dropped for
    // other document types, which makes the health premium 0 wherever it is computed from this
    // rate.
    if (!saglikOraniGecerli(belgeTuru))
        k.gSgkSaglikOrani = 0;
    // The switches are kept as the texts the settings window shows ("True"/"False").
    k.gRaporDusumu = NullTrim(s.at(4));
    k.gIzinDusumu = NullTrim(s.at(5));
    k.gSevkDusumu = NullTrim(s.at(6));
    k.gKarantinaDusumu = NullTrim(s.at(7));
    k.gSgkTescilTuru = bayt(s.at(8));
    k.gCalismaAraligi = bayt(s.at(9));
    k.gIsletmeGunlerindeSigortaVar = bayt(s.at(10));
    k.gSgkIsletmeOkul = bayt(s.at(11));
}

} // namespace

QString DonemTarihleriEksikMesaji()
{
    return QStringLiteral("Sabit Bilgilerde Dönem Başlama ve Bitiş Tarihleri Yazılmamış!\n"
                          "Lütfen Sabit Bilgilerde Dönem Başlama ve Bitiş Tarihlerini Girip "
                          "Tekrar Deneyiniz.");
}

void SGKAyarlariniOku(const QString& belgeTuru)
{
    KurumAyarlari& k = kurumAyarlari();
    OturumBilgisi& o = oturum();
    SigortaHesabi& h = sigortaHesabi();
    // Emptied once a run and not once a student; OgrenciAyiniHesapla therefore remembers the
    // list's size to tell its own entries from earlier ones.
    h.gKayitHatalari.clear();
    // Moves the run number on, so that facts looked up once a run, such as whether rows outside
    // INX exist, are asked of the database again.
    sigortamotoru::yeniCalisma();

    // The deduction switches keep their values when the school has no settings row.
    k.gDonemBaslamaTarihi.clear();
    k.gDonemBitisTarihi.clear();
    k.gIslemDonemiBaslangic.clear();
    k.gIslemDonemiBitis.clear();
    k.gSgkMeslekOrani = 0;
    k.gSgkSaglikOrani = 0;
    k.gSgkTescilTuru = 0;
    k.gCalismaAraligi = 0;
    k.gIsletmeGunlerindeSigortaVar = 0;
    k.gSgkIsletmeOkul = 0;

    // Runs after the resets above, since it can return without assigning anything and the values
    // of another school would otherwise remain.
    ayarSatiriniOku(k, belgeTuru);

    o.gIslemAySirasi = sigortamotoru::aySirasi(o.gIslemYili, o.gIslemAyi);
    const auto gunluk = static_cast<float>(donemAyTablosu().gAsgariUcretGunluk[o.gIslemAySirasi]);
    // Both wage fields start from the same daily figure of the month table.
    h.gGunlukUcret16Alti = gunluk;
    h.gGunlukUcret16Ustu = gunluk;

    // Needs gCalismaAraligi from the settings row, so it cannot move above ayarSatiriniOku;
    // without a row the option is 0 and the call gets false.
    const CalismaDonemi donem = CalismaDonemiHesapla(o.gIslemYili, o.gIslemAyi, k.gCalismaAraligi != 0);
    k.gIslemDonemiBaslangic = donem.baslangic;
    k.gIslemDonemiBitis = donem.bitis;
    k.gGunSirasi = donem.gunSirasi;

    // Checked last, when wages and period bounds are already set. The warning returns no sign to
    // the caller, and a date that donemTarihi emptied for its length counts as missing too.
    if (!h.gBordroHesabi &&
        (sayiDegeri(k.gDonemBaslamaTarihi) == 0 || sayiDegeri(k.gDonemBitisTarihi) == 0)) {
        ImlecNormal();
        ui::messageBox(DonemTarihleriEksikMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
    }
}

} // namespace nuvri
