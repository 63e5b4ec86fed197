// The sick-visit paper.
#include "students/extras/Act_ViziteKagidiYeni.h"

#include "core/lib/AmountWords.h"
#include "core/lib/DateHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"
#include "students/extras/OgrenciRaporlari.h"

#include <utility>

namespace nuvri {

// Fills a sick-visit form from the institution settings, the student's record and the document
// texts passed in. reportStart writes the employer block and spreads the registration number over
// the boxes named by SicilKutulari, then looks up the student. The identity fields and the twelve
// premium rows depend on that record, while the document texts at the end are written either way.
// KazancYaziyla turns each row's earnings into words and uses nokta_at to strip the dots.
Act_ViziteKagidiYeni::Act_ViziteKagidiYeni(ViziteGirdileri girdiler) : m_g(std::move(girdiler)) {}

// The list is built once, on the first call. Its order is the contract with reportStart, which
// puts character i in box i: index 0 is TXT_SICIL1, index 1 TXT_SICIL2_1, index 5 TXT_SICIL3_1 and
// index 25 TXT_SICIL8_3.
const QStringList& Act_ViziteKagidiYeni::SicilKutulari()
{
    static const QStringList kutular = [] {
        QStringList k{QStringLiteral("TXT_SICIL1")};
        const std::pair<int, int> gruplar[] = {{2, 4}, {3, 4}, {4, 7}, {5, 3},
                                               {6, 2}, {7, 2}, {8, 3}};
        for (const auto& [grup, adet] : gruplar)
            for (int i = 1; i <= adet; ++i)
                k << QStringLiteral("TXT_SICIL%1_%2").arg(grup).arg(i);
        return k;
    }();
    return kutular;
}

// Changes the caller's text in place, so KazancYaziyla works on a copy while it still needs the
// dots.
void Act_ViziteKagidiYeni::nokta_at(QString& metin)
{
    metin.remove(u'.');
}

QString Act_ViziteKagidiYeni::KazancYaziyla(const QString& kazanc)
{
    QString metin = kazanc.trimmed();
    if (metin.isEmpty())
        return {};
    QString sayi = metin;
    nokta_at(sayi);
    sayi.replace(u',', u'.');
    bool sayiMi = false;
    const double deger = sayi.toDouble(&sayiMi);
    // A text that is no amount is not spelled as an amount.
    if (!sayiMi)
        return {};
    // Exactly one million still takes the second path. "2.500.000" is passed on as "2500000",
    // while "1.234,50" goes to YaziyaCevirKr with its dot and comma untouched.
    if (deger > 1000000.0) {
        nokta_at(metin);
        return YaziyaCevir(metin);
    }
    return YaziyaCevirKr(metin);
}

void Act_ViziteKagidiYeni::reportStart(report::Report& rapor)
{
    const auto yaz = [&rapor](const QString& alan, const QString& deger) {
        RaporAlaniniYaz(rapor, alan, deger);
    };
    const KurumAyarlari& k = kurumAyarlari();
    yaz(QStringLiteral("txt_isveren_adi"), k.gOkulAdres1 + u'\n' + RaporOkulAdi());
    yaz(QStringLiteral("txt_isyerinin_adresi"),
        k.gOkulAdres1 + u'\n' + k.gOkulAdres2 + QStringLiteral(" / ") + k.gIlIlceYazisi);
    const QStringList& kutular = SicilKutulari();
    // A number shorter than the boxes leaves the remaining ones empty; characters beyond the last
    // box are not printed.
    for (int i = 0; i < kutular.size(); ++i)
        yaz(kutular.at(i),
            i < k.gKurumNumarasi.size() ? QString(k.gKurumNumarasi.at(i)) : QString());

    const db::Recordset rs = OgrenciKaydiAc(m_g.numara, m_g.adi, m_g.soyadi);
    if (!rs.eof()) {
        const auto kayit = [&rs](const char* sutun) { return KayitMetni(rs, sutun); };
        yaz(QStringLiteral("FldTcKimlikNo"), kayit("Ogr_Mernis"));
        yaz(QStringLiteral("FldSskSicilNo"), kayit("Ogr_SSK_No"));
        yaz(QStringLiteral("FldAdiveSoyadi"), kayit("Ogr_Adi") + u' ' + kayit("Ogr_Soyadi"));
        yaz(QStringLiteral("FldBabaAnaAdi"),
            kayit("ogr_nufus_baba_adi") + QStringLiteral(" / ") + kayit("ogr_nufus_ana_adi"));
        // An empty or non-numeric value becomes 0 here and marks neither box.
        const int cinsiyet = kayit("Ogr_Nufus_Cinsiyeti").toInt();
        yaz(QStringLiteral("FldE"), cinsiyet == 1 ? QStringLiteral("X") : QString());
        yaz(QStringLiteral("FldK"), cinsiyet == 2 ? QStringLiteral("X") : QString());
        // The nationality is stored as its position in the list, which begins with "TC-TÜRKİYE".
        const QString uyruk = kayit("ogr_nufus_uyrugu");
        yaz(QStringLiteral("FldTC"),
            uyruk.isEmpty() || uyruk == u"0" ? QStringLiteral("X") : QString());
        yaz(QStringLiteral("FldDogumYeri"), kayit("ogr_nufus_dogum_yeri"));
        yaz(QStringLiteral("FldDogumTarihi"), Tarih_Noktala(kayit("ogr_nufus_dogum_tarihi")));
        yaz(QStringLiteral("FldOgrenimDurumu"), QStringLiteral("Lise"));
        yaz(QStringLiteral("FldAdres"), OgrenciAdresi(rs));
        yaz(QStringLiteral("FldIseGirisTarihi"),
            Tarih_Noktala(kayit("Ogr_calistigi_ise_giris_tarihi")));
        for (int i = 1; i <= 12; ++i) {
            // A missing row gives an empty list and a missing cell an empty text, so months
            // without data are written blank. The cells are counted from 0: indexes 0, 2, 3 and 5
            // are grid columns 1, 3, 4 and 6.
            const QStringList satir = m_g.primSatirlari.value(i - 1);
            const QString kazanc = satir.value(5);
            yaz(QStringLiteral("FldYillar%1").arg(i), satir.value(0));
            yaz(QStringLiteral("FldAylar%1").arg(i), satir.value(2));
            yaz(QStringLiteral("FldGun%1").arg(i), satir.value(3));
            // Only the exact text "0" is left blank in digits; "0,00" is printed as it stands.
            yaz(QStringLiteral("FldRakamla%1").arg(i),
                kazanc.trimmed() == u"0" ? QString() : kazanc);
            yaz(QStringLiteral("FldYaziyla%1").arg(i), KazancYaziyla(kazanc));
        }
    }

    yaz(QStringLiteral("LblBelgeSayi"), m_g.belgeSayi);
    yaz(QStringLiteral("LblBelgeTarihi"), m_g.belgeTarihi);
    yaz(QStringLiteral("FldVCTarih"), m_g.ayrilisTarihi);
    yaz(QStringLiteral("FldVCSaat"), m_g.ayrilisSaati);
    yaz(QStringLiteral("FldSonTarih"), m_g.sonaErisTarihi);
    // These fields are emptied whether or not a student record was found.
    for (const char* alan :
         {"FldIsciSayisi", "FldYaptigiIs", "FldUcretliIzinSayisi", "FldOlusSekli",
          "FldMeydanaGeldigiYer", "FldIsbasiSaati", "FldOlduguTarih", "FldOlduguSaat"})
        yaz(QString::fromLatin1(alan), QString());
}

} // namespace nuvri
