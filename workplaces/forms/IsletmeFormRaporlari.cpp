// The workplace forms' layouts.
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "settings/school/OkulLogosu.h"

namespace nuvri {

// Fills the layouts of four workplace documents from the grids, texts and database records given
// to their handlers. In each handler reportStart() resets the counters and writes what is the same
// throughout; after that the rows are supplied either by satiriDoldur(), for the handlers built on
// a grid of ticked rows, or by fetchData(), which returns true when there is nothing more to
// print. The introduction form loads its banks, student counts and workplace cards at the start,
// so filling a row is only a lookup by the upper-cased workplace name.
void FormKutusuIsaretle(report::Report& rapor, const QString& ad, bool isaretli)
{
    // A layout that lacks the named control is passed over, so a changed design does not stop the
    // report.
    if (report::Control* c = rapor.control(ad))
        c->setChecked(isaretli);
}

// Shared by the introduction form and the blank information form, so their logo and school name
// are set in one place.
void IsletmeFormuBasligi(report::Report& rapor)
{
    BelgeResmiYaz(rapor, QStringLiteral("logoKurum"), OkulLogoYolu());
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK"), RaporOkulAdi());
}

void AR_IsletmeTanitimFormu::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    IsletmeFormuBasligi(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ACIKLAMA"), m_aciklama);

    // Banks are read through kurumDb() and workplaces through ogrenciDb(), so the two are matched
    // in memory by the bank's ID instead of by a join.
    QHash<qint32, std::pair<QString, QString>> bankalar;
    for (const QVariantList& r :
         kurumDb().rows(QStringLiteral("SELECT Banka_ID, Banka_Adi, Banka_Subesi FROM Bankalar")))
        bankalar.insert(static_cast<qint32>(NullToZero(r.value(0))), {NullTrim(r.value(1)), NullTrim(r.value(2))});
    // Counts are added up below, so values left from an earlier run would double them.
    m_ogrenciSayilari.clear();
    // Adds instead of assigning, because different spellings can give the same upper-case key:
    // groups of 3 and 2 students under one key make 5. Students without a number are not counted.
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT Ogr_calistigi_isyerinin_adi, COUNT(*) FROM OgrenciBilgisi "
             "WHERE Ogr_Numarasi IS NOT NULL GROUP BY Ogr_calistigi_isyerinin_adi")))
        m_ogrenciSayilari[TurkceBuyukHarf(r.value(0).toString())] += static_cast<qint64>(NullToZero(r.value(1)));
    m_kartlar.clear();
    db::Recordset rs = ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM isletme_Bilgisi"),
                                                 db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const QString anahtar = TurkceBuyukHarf(rs.field(QStringLiteral("K_Adi")).toString());
        // The first record with a given key wins; later ones with the same key are ignored.
        if (m_kartlar.contains(anahtar))
            continue;
        IsletmeKarti k = IsletmeKartiOku(rs);
        k.gBankaId = static_cast<qint32>(NullToZero(rs.field(QStringLiteral("K_BankaID"))));
        // An unknown ID gives a pair of empty texts, so the bank name and branch are printed
        // blank.
        const auto banka = bankalar.value(k.gBankaId);
        k.gBankaAdi = banka.first;
        k.gBankaSubesi = banka.second;
        m_kartlar.insert(anahtar, k);
    }
}

void AR_IsletmeTanitimFormu::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const QString ad = satir.hucre(2);
    const QString anahtar = TurkceBuyukHarf(ad);
    const IsletmeKarti k = m_kartlar.value(anahtar);
    const auto yaz = [&rapor](const char* alan, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(alan), deger);
    };
    yaz("FLD_ISYERI_ADI", ad);
    // "0" ticks the first box and any other value the second, so exactly one of the pair is
    // ticked.
    FormKutusuIsaretle(rapor, QStringLiteral("CHK_OZEL"), k.gIsletmeTipi == QLatin1String("0"));
    FormKutusuIsaretle(rapor, QStringLiteral("CHK_KAMU"), k.gIsletmeTipi != QLatin1String("0"));
    yaz("FLD_ISVEREN_VEKILI", k.gIsverenVekili);
    yaz("FLD_ISVEREN_UNVANI", k.gIsverenUnvan);
    yaz("FLD_SGK_SICIL_NO", k.gIsletmeSgkSicilNo);
    yaz("FLD_VERGI_NO", k.gIsletmeVergiNo);
    yaz("FLD_PERSONEL_SAYISI", k.gIsletmePersonelSayisi);
    // Taken from the count made in reportStart(), not from the grid's third column. A workplace
    // without an entry prints 0.
    yaz("FLD_OGRENCI_SAYISI", QString::number(m_ogrenciSayilari.value(anahtar)));
    yaz("FLD_TELEFON", k.gIsletmeTelefon);
    yaz("FLD_FAKS", k.gIsletmeFax);
    yaz("FLD_EPOSTA", k.gIsletmeEMail);
    yaz("FLD_URETIM_ALANI", k.gIsletmeUretimAlani);
    // The stored flag is negative: 0 means the contribution is wanted, anything else that it is
    // not.
    FormKutusuIsaretle(rapor, QStringLiteral("CHK_KATKI_PAYI_ISTIYOR"), k.gIsletmeKatkiPayiIstemiyor == 0);
    FormKutusuIsaretle(rapor, QStringLiteral("CHK_KATKI_PAYI_ISTEMIYOR"), k.gIsletmeKatkiPayiIstemiyor != 0);
    yaz("FLD_BANKA_ADI", k.gBankaAdi);
    yaz("FLD_BANKA_SUBESI", k.gBankaSubesi);
    yaz("FLD_BANKA_HESAP_SAHIBI", k.gIsletmeHesapSahibi);
    yaz("FLD_BANKA_IBAN_NO", k.gIsletmeIbanNo);
    yaz("FLD_EGITIM_SORUMLUSU", k.gEgitimSorumlusu);
    yaz("FLD_egitim_dogumtarih", k.gEgitimSorumlusuDogumTarihi);
    yaz("FLD_EGITIM_SORUMLUSU_TC", k.gIsletmeTcKimlikNo);
    yaz("FLD_EGITIM_SORUMLUSU_TELEFON", k.gIsletmeCepTel);
    yaz("FLD_ADRES", k.gIsletmeAdresi);
}

void AR_IsletmeBilgiFormu::reportStart(report::Report& rapor)
{
    // Starting again from 0 gives a repeated run of the same handler its full number of pages.
    m_sayfa = 0;
    IsletmeFormuBasligi(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ACIKLAMA"), m_aciklama);
}

bool AR_IsletmeBilgiFormu::fetchData(report::Report&)
{
    ++m_sayfa;
    // For a count of 3 the calls with m_sayfa at 1, 2 and 3 return false and each yields a page;
    // the fourth returns true and ends the report.
    return m_sayfa > NullToZero(m_sayfaSayisi);
}

void AR_IsletmeBelirlemeKomisyonTutanagi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    m_sira = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_KURUM"), RaporOkulAdi());
    rapor.setField(QStringLiteral("FLD_EGITIM_OGRETIM_YILI"), oturum().gDersYili);
    // Member i goes to the layout fields ending in i, with the name from text(1, i) and the title
    // from text(2, i).
    for (int i = 1; i <= 12; ++i) {
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY_ADI_%1").arg(i), m_uyeler.text(1, i).trimmed());
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY_UNVANI_%1").arg(i), m_uyeler.text(2, i).trimmed());
    }
}

void AR_IsletmeBelirlemeKomisyonTutanagi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // Raised before use, so the first printed row is number 1. Rows are numbered as they are
    // printed, whatever their place in the grid.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(++m_sira));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), satir.hamHucre(2));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_ADRESI"), satir.hucre(3));
}

QString KaymakamlikBasligi()
{
    try {
        // The school number is bound as a parameter. If no row matches, the district stays empty
        // and the fixed ending is still returned; a database error gives an entirely empty
        // heading.
        const auto satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT SB_ilce_adi FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ?"),
            {static_cast<int>(NullToZero(oturum().gOkulNo))});
        const QString ilce = satirlar.empty() ? QString() : NullTrim(satirlar.front().value(0));
        return ilce + QStringLiteral(" KAYMAKAMLIĞI");
    } catch (const db::Error&) {
        return {};
    }
}

void AR_isletmetutanak::reportStart(report::Report& rapor)
{
    m_satir = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_kaymakam"), KaymakamlikBasligi());
}

bool AR_isletmetutanak::fetchData(report::Report& rapor)
{
    // Grid rows count from 1, hence the increment first. An empty grid ends the report at the
    // first call, and no tick is looked at: each row is printed.
    if (++m_satir > m_tutanaklar.maxRows())
        return true;
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_kurum"), RaporOkulAdi());
    // The order must follow grid columns 1 to 5, since column n fills the name at index n - 1.
    static const char* const alanlar[] = {"fld_isyeri", "fld_isveren", "fld_koor", "fld_adres", "fld_telefon"};
    for (int sutun = 1; sutun <= 5; ++sutun)
        BelgeAlaniYaz(rapor, QString::fromLatin1(alanlar[sutun - 1]), m_tutanaklar.text(m_satir, sutun).trimmed());
    return false;
}

bool AR_isletmetutanak::previewToolClicked(report::Report&, report::PreviewWindow&, int arac)
{
    // True for the Excel tool alone; no other action is taken here for any tool.
    return arac == report::PreviewWindow::ToolExcel;
}

} // namespace nuvri
