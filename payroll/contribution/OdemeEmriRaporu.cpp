// The printed payment order.
#include "payroll/contribution/OdemeEmriRaporu.h"

#include "core/lib/AmountWords.h"
#include "core/lib/MoneyHelpers.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

// Fills the printed order's named fields from an OdemeEmriBelgesi when the report starts. The
// heading and fixed values go in first, then the debit and credit totals in figures and words, and
// last the accounting lines that carry an amount. OdemeEmriAlanNumarasi turns a printed line and
// column into a detail field's number, so those field names in the layout must follow its
// numbering.
QString yaziyla(double tutar)
{
    return YaziyaCevirBuyuk(tutar, false, true) + YaziyaCevirBuyuk(tutar, true, true);
}

} // namespace

int OdemeEmriAlanNumarasi(int basilanSatir, int kolon)
{
    // Eighteen numbers a line; the sixth of them belongs to no cell.
    const int ilk = 18 * basilanSatir - 17;
    return kolon <= 5 ? ilk + kolon - 1 : ilk + kolon;
}

AR_DevletKatkisiOdemeEmri::AR_DevletKatkisiOdemeEmri(OdemeEmriBelgesi belge)
    : m_belge(std::move(belge))
{
}

void AR_DevletKatkisiOdemeEmri::reportStart(report::Report& rapor)
{
    const auto yaz = [&](const char* ad, const QString& deger) {
        RaporAlaniniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const OdemeEmriBelgesi& b = m_belge;
    const QString baslik = b.islemFisi ? QStringLiteral("MUHASEBE İŞLEM FİŞİ")
                                       : QStringLiteral("ÖDEME EMRİ BELGESİ");
    yaz("lblListName", baslik);
    // The chosen heading also becomes the layout's title, so the two agree.
    rapor.layout().setTitle(baslik);
    // Pairs each report field with its settings value; a value absent from the list prints as
    // empty text.
    const std::pair<const char*, OdemeEmriAlani> alanlar[] = {
        {"fldKurumAdi", OdemeEmriAlani::BagliOlduguKurum},
        {"fldSaymanlikAdi", OdemeEmriAlani::MuhasebeBirimAdi},
        {"fldSaymanKodu", OdemeEmriAlani::MuhasebeBirimKodu},
        {"fldKurumKodu1", OdemeEmriAlani::KurumKodu0},
        {"fldKurumKodu2", OdemeEmriAlani::KurumKodu1},
        {"fldBirimKodu", OdemeEmriAlani::BirimKodu},
        {"lblAdiSoyadi", OdemeEmriAlani::AdiSoyadi},
        {"lblVergiNo", OdemeEmriAlani::TcKimlikNo},
        {"fldBankaAdi", OdemeEmriAlani::BankaSubeAdi},
        {"fldBankaHesapNo", OdemeEmriAlani::BankaHesapNo},
        {"fldVergiDairesi", OdemeEmriAlani::VergiDairesi},
        {"fldEk1", OdemeEmriAlani::Ek0},
        {"fldEk2", OdemeEmriAlani::Ek1},
        {"fldEk3", OdemeEmriAlani::Ek2},
        {"fldTahakkukMemuruAdi", OdemeEmriAlani::Onay0},
        {"fldTahakkukMemuruUnvani", OdemeEmriAlani::Onay1},
        {"fldItaAmiriAdi", OdemeEmriAlani::Onay2},
        {"fldItaAmiriUnvani", OdemeEmriAlani::Onay3},
        {"fldSaymanAdi", OdemeEmriAlani::Onay4},
        {"fldSaymanUnvani", OdemeEmriAlani::Onay5},
    };
    for (const auto& [ad, alan] : alanlar)
        yaz(ad, b.alan(alan));
    yaz("fldBirimAdi", b.okulAdi);
    yaz("fldButceYili", QString::number(b.butceYili));
    yaz("fldYevmiyeTarihi", b.tarih);
    yaz("fldTarih", b.tarih);

    // Summed from the lines themselves rather than from the workplace amount, so amounts typed
    // into other lines count too.
    const OdemeEmriToplamlari t = OdemeEmriToplami(b.satirlar);
    for (const char* ad : {"fldToplamBorc", "fldBGideriToplamBorc", "fldTahakkukEden"})
        yaz(ad, TutarFormatlaBos(t.borc));
    for (const char* ad : {"fldToplamAlacak", "fldBGideriToplamAlacak", "fldOdenmesiGereken"})
        yaz(ad, TutarFormatlaBos(t.alacak));
    yaz("fldYaziIleBrut", yaziyla(t.borc));
    yaz("fldYaziIleEleGecen", yaziyla(t.alacak));

    // Only the lines with an amount are printed, one after another.
    int basilan = 0;
    for (const QStringList& satir : b.satirlar) {
        const double borc = KatkiTutarOku(satir.value(kBorcKolonu - 1));
        const double alacak = KatkiTutarOku(satir.value(kAlacakKolonu - 1));
        // One positive side is enough to print a line: the debit line has no credit, and the
        // credit line no debit.
        if (borc <= 0 && alacak <= 0)
            continue;
        ++basilan;
        for (int kolon = 1; kolon <= kOdemeEmriKolonSayisi; ++kolon) {
            QString deger = satir.value(kolon - 1);
            // Amounts are written from the parsed numbers, so they print in one format however
            // they were typed; the other cells go out as they stand.
            if (kolon == kBorcKolonu)
                deger = TutarFormatlaBos(borc);
            else if (kolon == kAlacakKolonu)
                deger = TutarFormatlaBos(alacak);
            RaporAlaniniYaz(rapor,
                            QStringLiteral("Field%1").arg(OdemeEmriAlanNumarasi(basilan, kolon)),
                            deger);
        }
    }
}

} // namespace nuvri
