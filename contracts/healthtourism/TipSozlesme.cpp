// The tourism and health contracts' rows, wage and pages.
#include "contracts/healthtourism/TipSozlesme.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/AmountWords.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

// The column name is converted as Latin-1, so it must be plain ASCII.
QString alan(const db::Recordset& rs, const char* ad)
{
    return NullTrim(rs.field(QString::fromLatin1(ad)));
}

// A stored "ddmmyyyy" as dd/mm/yyyy; empty when nothing is stored.
QString egikTarih(const QString& saklanan)
{
    // The early return keeps an empty date from printing as two bare slashes. Otherwise the text
    // is cut by position without checking: "15092023" becomes "15/09/2023", and a short "1509"
    // becomes "15/09/".
    if (saklanan.isEmpty())
        return QString();
    return saklanan.mid(0, 2) + QLatin1Char('/') + saklanan.mid(2, 2) + QLatin1Char('/') +
           saklanan.mid(4, 4);
}

// A control the layout does not have is skipped silently. This lets onYuz write one common list of
// values to several layouts, but a misspelt name also shows up only as an empty place on the page.
void yaz(report::Report& rapor, const char* ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(QString::fromLatin1(ad)))
        c->setValue(deger);
}

// Accepts a decimal comma or point: "10201,27" reads as 10201.27. Text that is empty or not a
// number gives 0, and so does "10.201,27", which turns into "10.201.27".
double tutarOku(const QString& metin)
{
    QString sayi = metin.trimmed();
    sayi.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double tutar = sayi.toDouble(&tamam);
    return tamam ? tutar : 0;
}

} // namespace

// The twelve headings pair by position with the cells of TipSozlesmeOgrenciHucreleri, so both
// lists must change together. The last two have no heading but still carry data: the start date at
// work and the parent's full name.
QStringList TipSozlesmeSutunBasliklari()
{
    return {QString(),
            QStringLiteral("ÖĞRENCİ NO"),
            QStringLiteral("ADI"),
            QStringLiteral("SOYADI"),
            QStringLiteral("SINIFI"),
            QString(),
            QStringLiteral("ALANI/DALI"),
            QStringLiteral("İŞYERİ ADI"),
            QStringLiteral("T.C. KİMLİK NO"),
            QStringLiteral("SSK NO"),
            QString(),
            QString()};
}

// The first cell is the tick, and "0" lists the student unticked. The empty sixth cell keeps the
// later ones under their headings.
QStringList TipSozlesmeOgrenciHucreleri(const db::Recordset& rs)
{
    return {QStringLiteral("0"),
            alan(rs, "Ogr_Numarasi"),
            alan(rs, "Ogr_Adi"),
            alan(rs, "ogr_soyadi"),
            alan(rs, "ogr_sinif"),
            QString(),
            AlanDalMetni(rs.field(QStringLiteral("Ogr_Bolum_Adi")),
                         rs.field(QStringLiteral("Ogr_Dali"))),
            alan(rs, "ogr_calistigi_isyerinin_adi"),
            alan(rs, "ogr_mernis"),
            alan(rs, "Ogr_SSK_No"),
            egikTarih(alan(rs, "Ogr_calistigi_ise_giris_tarihi")),
            alan(rs, "Ogr_Veli_Adi") + QLatin1Char(' ') + alan(rs, "Ogr_Veli_Soyadi")};
}

// Suggests 60 per cent of the minimum wage of the table month whose year and month both match the
// given day. Without a match the result is empty; if several entries match, the last one wins
// because the loop runs to the end.
QString OnerilenOgrenciUcreti(const QDate& bugun, const DonemAyTablosu& aylar)
{
    QString ucret;
    for (int sira = 1; sira <= DonemAyTablosu::kAySayisi; ++sira) {
        if (aylar.gYilKodu.at(sira) != bugun.year() || aylar.gAyKodu.at(sira) != bugun.month())
            continue;
        // To the kuruş, as the back page prints it beside its words: 60 per cent of 17002,12
        // is 10201,27, not the binary 10201,271999999999.
        ucret = OndalikMetinVirgullu(ParaDegeri(60 * aylar.gAsgariUcretTutar.at(sira) / 100), 2);
    }
    return ucret;
}

// The names are irregular ("tip1" but "tip_2"), so they are written out rather than built from a
// number. TurizmArka leaves the switch for the final return, which also gives the function a
// result on every path.
QString TipSozlesmeDuzeniAdi(TipSozlesmeDuzeni duzen)
{
    switch (duzen) {
    case TipSozlesmeDuzeni::SaglikTip1:
        return QStringLiteral("ogrenci_sozlesme_tip1");
    case TipSozlesmeDuzeni::SaglikTip2:
        return QStringLiteral("ogrenci_sozlesme_tip_2");
    case TipSozlesmeDuzeni::TurizmOn:
        return QStringLiteral("ogrenci_sozlesme_tip_3_On");
    case TipSozlesmeDuzeni::TurizmArka:
        break;
    }
    return QStringLiteral("ogrenci_sozlesme_tip_3_Arka");
}

// The parsed amount only decides whether there is anything to write; the words are made from the
// trimmed text itself. "0,00" or unreadable text gives an empty string.
QString UcretYazisi(const QString& ucret)
{
    return tutarOku(ucret) > 0 ? YaziyaCevir(ucret.trimmed()) : QString();
}

TipSozlesmeIsleyicisi::TipSozlesmeIsleyicisi(TipSozlesmeDuzeni duzen, TipSozlesmeGirdileri girdiler,
                                             CalismaOgrencileri& ogrenciler)
    : m_duzen(duzen), m_girdiler(std::move(girdiler)), m_ogrenciler(ogrenciler)
{
}

// Only the tourism back page goes to arkaYuz; both health forms and the tourism front share onYuz.
void TipSozlesmeIsleyicisi::reportStart(report::Report& rapor)
{
    if (m_duzen == TipSozlesmeDuzeni::TurizmArka)
        arkaYuz(rapor);
    else
        onYuz(rapor);
}

// Looks the student up by number, writes the values common to the three layouts, then branches:
// the tourism front takes the workplace from the loaded card, while the health forms load it from
// the student's record.
void TipSozlesmeIsleyicisi::onYuz(report::Report& rapor)
{
    const BelgeOgrencisi o = m_ogrenciler.dizin().bul(m_girdiler.numara);
    const auto m = [&o](const char* sutun) { return o.metin(QString::fromLatin1(sutun)); };
    const QString dersYili = oturum().gDersYili;
    // Joined texts are guarded by bulundu(), since two empty parts around a space would print a
    // space instead of nothing.
    yaz(rapor, "TxtAdSoyad", o.bulundu() ? m("Ogr_Adi") + QLatin1Char(' ') + m("ogr_soyadi") : QString());
    yaz(rapor, "TxtNo", m("Ogr_Numarasi"));
    yaz(rapor, "TxtTcNo", m("ogr_mernis"));
    yaz(rapor, "TxtSinifi", m("ogr_sinif"));
    yaz(rapor, "TxtBolumu", m("ogr_bolum_adi"));
    yaz(rapor, "TxtBadi", m("ogr_nufus_baba_adi"));
    yaz(rapor, "TxtAadi", m("ogr_nufus_ana_adi"));
    yaz(rapor, "TxtDyeri", m("ogr_nufus_dogum_yeri"));
    yaz(rapor, "TxtDtarihi", egikTarih(m("Ogr_Dogum_Tarihi")));
    yaz(rapor, "TxtIl", m("Ogr_Nufus_ili"));
    yaz(rapor, "TxtIlce", m("Ogr_Nufus_ilcesi"));
    yaz(rapor, "TxtMah", m("Ogr_Nufus_mahalle_koy"));
    yaz(rapor, "TxtCiltNo", m("Ogr_Nufus_Cilt_No"));
    yaz(rapor, "TxtASira", m("Ogr_Nufus_Sayfa"));
    yaz(rapor, "TxtSno", m("Ogr_Nufus_Kayit_No"));
    yaz(rapor, "TxtOgretimYil", dersYili);
    yaz(rapor, "TxtMesEgtBasTar", m_girdiler.baslangic);
    // The guard is also needed because kayit() is dereferenced here, which requires a student that
    // was found.
    yaz(rapor, "TxtAdresTel",
        o.bulundu() ? OgrenciAdresi(*o.kayit()) + QLatin1Char(' ') + m("Ogr_Veli_Ev_Tel") : QString());
    const QString veli = o.bulundu() ? m("Ogr_Veli_Adi") + QLatin1Char(' ') + m("Ogr_Veli_Soyadi")
                                     : QString();
    yaz(rapor, "TxtVeliAdSoyad", veli);
    yaz(rapor, "TxtAkrabalik", m("Ogr_Veli_Yakinlik"));
    yaz(rapor, "TxtVeliAdres",
        o.bulundu() ? m("Ogr_Veli_Adresi1") + QLatin1Char(' ') + m("Ogr_Veli_Adresi2") : QString());
    yaz(rapor, "TxtVeliTel",
        o.bulundu() ? m("Ogr_Veli_Ev_Tel") + QLatin1Char(' ') + m("Ogr_Veli_is_tel") : QString());
    yaz(rapor, "TxtVeliEposta", m("Ogr_VeliEMail"));
    yaz(rapor, "TxtOkulAdi", RaporOkulAdi());

    if (m_duzen == TipSozlesmeDuzeni::TurizmOn) {
        // The workplace the window loaded for this student.
        const IsletmeKarti& k = isletmeKarti();
        // Nothing on this path loads the card, so it must already hold this student's workplace
        // when the report starts.
        yaz(rapor, "TxtFirmaAdi", k.gIsletmeAdi);
        yaz(rapor, "TxtFirmaAdresi", k.gIsletmeAdresi);
        yaz(rapor, "TxtFirmaUretimAlani", k.gIsletmeUretimAlani);
        yaz(rapor, "TxtFirmaTel", k.gIsletmeTelefon);
        yaz(rapor, "TxtFirmaFaxNo", k.gIsletmeFax);
        yaz(rapor, "TxtFirmaEposta", k.gIsletmeEMail);
        yaz(rapor, "ONY_ISLETME_VEKILI", k.gIsverenVekili);
        yaz(rapor, "ONY_ISLETME_GOREV", k.gIsverenUnvan);
        return;
    }

    const QString isyeri = m("ogr_calistigi_isyerinin_adi");
    QString isyeriAdresi;
    if (!isyeri.isEmpty()) {
        // Loading replaces the contents of the shared card, so the address is read only
        // afterwards. With no workplace the card is left alone and the address stays empty, rather
        // than showing one loaded earlier.
        IsletmeBilgileriYukle(isyeri);
        isyeriAdresi = isletmeKarti().gIsletmeAdresi;
    }
    yaz(rapor, "TxtFirmaAdi", isyeri);
    yaz(rapor, "TxtFirmaAdresi", isyeriAdresi);
    const QString mudur = kurumAyarlari().gMudurAdi;
    yaz(rapor, "TxtMudAdSoyad", mudur);
    yaz(rapor, "FldSozlesmeBasTar", m_girdiler.baslangic);
    yaz(rapor, "FldSozlesmeBitTar", m_girdiler.bitis);
    // The first health form needs only the school year once more; the second repeats the year,
    // parent and principal in further controls.
    if (m_duzen == TipSozlesmeDuzeni::SaglikTip1) {
        yaz(rapor, "Field1", dersYili);
        return;
    }
    yaz(rapor, "TxtOgretimYil1", dersYili);
    yaz(rapor, "TxtVadSoyad", veli);
    yaz(rapor, "TxtVadSoyad1", veli);
    yaz(rapor, "TxtMudAdSoyad1", mudur);
}

// Makes no student lookup: the dates, wage and parent come from the inputs, the employer from the
// shared card, which must be loaded beforehand.
void TipSozlesmeIsleyicisi::arkaYuz(report::Report& rapor)
{
    const IsletmeKarti& k = isletmeKarti();
    // The dates line and the season sentence keep their wording in the layout.
    rapor.setField(QStringLiteral("BASLANGIC"), m_girdiler.baslangic);
    rapor.setField(QStringLiteral("BITIS"), m_girdiler.bitis);
    // The last four characters are the closing year, so "2023-2024" gives "2024".
    rapor.setField(QStringLiteral("SEZON_YILI"), oturum().gDersYili.right(4));
    yaz(rapor, "FldBrutUcret", m_girdiler.ucret);
    // Figure and words come from the same text, so they agree. For a wage that is not above 0 the
    // words stay empty while the figure prints as entered.
    yaz(rapor, "fldBrutUcretYazi", UcretYazisi(m_girdiler.ucret));
    yaz(rapor, "ONY_VELI", m_girdiler.veli);
    yaz(rapor, "ONY_ISLETME", k.gIsletmeAdi);
    yaz(rapor, "ONY_ISLETME_VEKILI", k.gIsverenVekili);
    yaz(rapor, "ONY_ISLETME_GOREV", k.gIsverenUnvan);
    yaz(rapor, "ONY_OKUL", RaporOkulAdi());
    yaz(rapor, "ONY_MUDUR", kurumAyarlari().gMudurAdi);
    yaz(rapor, "ONY_MUDUR_GOREV", QStringLiteral("Okul Müdürü"));
}

} // namespace nuvri
