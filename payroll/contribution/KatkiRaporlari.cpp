// The payroll window's printed lists.
#include "payroll/contribution/KatkiRaporlari.h"

#include "core/lib/AmountWords.h"
#include "core/lib/MoneyHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

// Turns rows of cell texts into report fields for the payroll lists. Each handler follows the same
// path: reportStart rewinds the row index and writes the headings, then fetchData writes one row
// per call and returns true once the rows have run out. The payroll-style lists share
// KatkiBordroRaporu, which numbers and groups the rows and leaves columns and sums to its
// subclasses; it adds a row to the totals in afterPrint, not in fetchData. Cells are looked up by
// number from 1, so a handler fits only rows laid out in the column order it expects.
void goster(report::Report& rapor, const QString& ad, bool gorunur)
{
    if (report::Control* c = rapor.control(ad))
        c->setVisible(gorunur);
}

// Column k (from 1) of a row.
QString kolon(const QStringList& satir, int k)
{
    // value() gives an empty string for a column the row does not have, so a short row prints
    // blanks instead of failing.
    return satir.value(k - 1);
}

// A count column printed empty when it is 0.
QString bosSifir(const QString& metin)
{
    // Compares the text, not the number: "0" with or without blanks around it becomes empty, while
    // "0,00" stays as it is.
    return metin.trimmed() == u"0" ? QString() : metin;
}

// Text that is not a plain whole number gives 0, an empty cell included.
qint64 sayi(const QString& metin)
{
    return metin.trimmed().toLongLong();
}

// A detail field and the list grid's column it shows; counts that print empty when 0.
struct AlanKolonu {
    const char* alan;
    int kolon;
    bool sifirBos = false;
};

// Writes each listed field for every row, empty text included; a skipped field would keep the
// value of the row before.
void alanlariYaz(report::Report& rapor, const QStringList& satir,
                 std::initializer_list<AlanKolonu> alanlar)
{
    for (const AlanKolonu& a : alanlar) {
        const QString deger = kolon(satir, a.kolon);
        RaporAlaniniYaz(rapor, QString::fromLatin1(a.alan), a.sifirBos ? bosSifir(deger) : deger);
    }
}

} // namespace

report::Layout KatkiRaporDuzeni(const QString& ad)
{
    return GomuluRaporDuzeni(QStringLiteral("payroll"), ad);
}

// --- payroll-style layouts ------------------------------------------------------------------

KatkiBordroRaporu::KatkiBordroRaporu(QList<QStringList> satirlar, KatkiRaporBasligi baslik)
    : m_satirlar(std::move(satirlar)), m_baslik(std::move(baslik))
{
}

void KatkiBordroRaporu::reportStart(report::Report& rapor)
{
    // Both must go back for a second run: a row index left at the end would make fetchData stop at
    // once, and the old totals would carry over.
    m_satir = 0;
    toplamlariSifirla();
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK1"), m_baslik.okulAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_DONEM"), m_baslik.donem);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TARIH"), m_baslik.listeTarihi);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ONAY2"), m_baslik.mudur);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ONAY22"), m_baslik.mudurYardimcisi);
    goster(rapor, QStringLiteral("FLD_ONAY21"), m_baslik.yardimciGorunsun);
    goster(rapor, QStringLiteral("FLD_ONAY22"), m_baslik.yardimciGorunsun);
}

bool KatkiBordroRaporu::fetchData(report::Report& rapor)
{
    // True means that no row is left, so an empty list ends on the first call.
    if (m_satir >= m_satirlar.size())
        return true;
    const QStringList& satir = m_satirlar.at(m_satir);
    // Uses the index before it is raised: rows 0 to 14 give group 0 and row 15 gives group 1.
    // After the increment the first block would hold only 14 rows.
    rapor.setField(QStringLiteral("GROUP"), m_satir / kBlokSatiri);
    ++m_satir;
    // Every row is numbered from 1, a workplace's total line too.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(m_satir));
    satiriYaz(rapor, satir);
    // Kept for afterPrint, which is not handed the row it has to add.
    m_basilan = satir;
    return false;
}

// Only a detail section counts. For other kinds m_basilan still holds the last row, and adding it
// there would count it twice.
void KatkiBordroRaporu::afterPrint(report::Report& rapor, report::Section& bolum)
{
    // The block's footer shows the totals of every row printed so far.
    if (bolum.kind() == report::SectionKind::Detail)
        toplamaEkle(rapor, m_basilan);
}

void AR_DevletKatkisiIsletmeBordrosu::satiriYaz(report::Report& rapor, const QStringList& s)
{
    alanlariYaz(rapor, s,
                {{"FLD_ISLETME", 2},
                 {"FLD_SGK_NO", 3},
                 {"FLD_BANKA", 4},
                 {"FLD_IBANNO", 5},
                 {"FLD_PERSONEL_SAYISI", 6},
                 {"FLD_OGRENCI_SAYISI", 7},
                 {"FLD_UCRET", 8},
                 {"FLD_KATKI", 9},
                 {"FLD_VERGI_NO", 10},
                 {"FLD_EKSIK_GUN", 11, true},
                 {"FLD_SGK_GUN", 15},
                 {"FLD_HESAP_ADI", 16},
                 {"FLD_HESAP_TC", 17}});
}

// The summed columns are 7, 8 and 9 unless a subclass passes others through the protected
// constructor. The footer fields are rewritten after each row, so a block that closes shows the
// sums up to its last row.
void AR_DevletKatkisiIsletmeBordrosu::toplamaEkle(report::Report& rapor, const QStringList& s)
{
    m_ogrenci += sayi(kolon(s, m_kolonlar.ogrenci));
    // Each new sum is rounded before it is stored, so that small binary remainders of the doubles
    // do not pile up over a long list.
    m_ucret = IkiHaneYuvarla(m_ucret + KatkiTutarOku(kolon(s, m_kolonlar.ucret)));
    m_katki = IkiHaneYuvarla(m_katki + KatkiTutarOku(kolon(s, m_kolonlar.katki)));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_OGRENCI"), QString::number(m_ogrenci));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_UCRET"), KatkiTutarMetni(m_ucret));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_KATKI"), KatkiTutarMetni(m_katki));
}

// The row carries no flag of its own; the total line is told by its text in column 5, where other
// rows have the student's name. The text must match exactly.
bool AR_DevletKatkisiOgrenciBordrosu::isletmeToplamiMi(const QStringList& s)
{
    return kolon(s, 5) == IsletmeToplamiMetni();
}

// Same field names, other columns than in the workplace payroll: here 7 is the wage, there it is
// the number of students.
void AR_DevletKatkisiOgrenciBordrosu::satiriYaz(report::Report& rapor, const QStringList& s)
{
    alanlariYaz(rapor, s,
                {{"FLD_KURUM_ADI", 1},
                 {"FLD_SINIFI", 2},
                 {"FLD_TCKIMLIK_NO", 3},
                 {"FLD_OGRENCI_NO", 4},
                 {"FLD_ADI_SOYADI", 5},
                 {"FLD_SGK_GUN", 6},
                 {"FLD_UCRET", 7},
                 {"FLD_KATKI", 8},
                 {"FLD_ISLETME", 9},
                 {"FLD_PERSONEL_SAYISI", 10},
                 {"FLD_EKSIK_GUN", 11, true}});
}

// With two students at 100 and 50 and their total line of 150, the sum goes 100, 150, 150. The
// fields are written for the total line too, with unchanged values.
void AR_DevletKatkisiOgrenciBordrosu::toplamaEkle(report::Report& rapor, const QStringList& s)
{
    // A workplace's total line repeats what its students added already.
    if (!isletmeToplamiMi(s)) {
        m_ucret = IkiHaneYuvarla(m_ucret + KatkiTutarOku(kolon(s, 7)));
        m_katki = IkiHaneYuvarla(m_katki + KatkiTutarOku(kolon(s, 8)));
    }
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_UCRET"), KatkiTutarMetni(m_ucret));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_KATKI"), KatkiTutarMetni(m_katki));
}

void AR_DevletKatkisiBankaListesi::reportStart(report::Report& rapor)
{
    // Must run here as well: it rewinds the rows, clears the total and fills the shared headings.
    KatkiBordroRaporu::reportStart(rapor);
    // The dotted runs leave room on paper for the date and the number of the orders.
    RaporAlaniniYaz(
        rapor, QStringLiteral("FLD_BASLIK"),
        baslik().muhasebeBirimAdi + QStringLiteral(" ......./......./...............") +
            QStringLiteral(
                " tarih ve .................................................................... "
                "sayılı "
                "gönderme emirlerinin"));
}

// The contribution comes from column 14, not from 9 as in the workplace payroll; toplamaEkle sums
// the same column, so the footer agrees with the printed rows.
void AR_DevletKatkisiBankaListesi::satiriYaz(report::Report& rapor, const QStringList& s)
{
    alanlariYaz(rapor, s,
                {{"FLD_ISLETME", 2},
                 {"FLD_BANKA", 4},
                 {"FLD_IBANNO", 5},
                 {"FLD_PERSONEL_SAYISI", 6},
                 {"FLD_OGR_SAYISI", 7},
                 {"FLD_VERGI_NO", 10},
                 {"FLD_EKSIK_GUN", 11, true},
                 {"FLD_KATKI", 14},
                 {"FLD_SGK_GUN", 15},
                 {"FLD_HESAP_ADI", 16},
                 {"FLD_HESAP_TC", 17}});
}

void AR_DevletKatkisiBankaListesi::toplamaEkle(report::Report& rapor, const QStringList& s)
{
    m_odenecek = IkiHaneYuvarla(m_odenecek + KatkiTutarOku(kolon(s, 14)));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM_KATKI1"),
                    u'#' + KatkiTutarMetni(m_odenecek) + QStringLiteral("#TL'nin"));
    // The amount in words is built anew from the running total after each row, so it always
    // belongs to the figure written just above. It is joined from two calls that differ only in
    // their second argument.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_YAZI"),
                    QStringLiteral("Yalnız ") + YaziyaCevirBuyuk(m_odenecek, false, true) +
                        YaziyaCevirBuyuk(m_odenecek, true, true));
}

// --- wage follow-up form ----------------------------------------------------------------------

AR_OgrenciUcretTakipFormu::AR_OgrenciUcretTakipFormu(QList<QStringList> satirlar, QString okulAdi,
                                                     QString donem, KatkiAyTutarlari tutarlar)
    : m_satirlar(std::move(satirlar)), m_okulAdi(std::move(okulAdi)), m_donem(std::move(donem)),
      m_tutarlar(tutarlar)
{
}

void AR_OgrenciUcretTakipFormu::reportStart(report::Report& rapor)
{
    // Number and group are cleared with the row index, so a new run does not continue the last
    // form of the run before.
    m_satir = 0;
    m_sira = 0;
    m_grup.clear();
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK1"), m_okulAdi);
}

bool AR_OgrenciUcretTakipFormu::fetchData(report::Report& rapor)
{
    if (m_satir >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_satir++);
    // In these rows column 14 is the sort key, not an amount as in the bank list.
    const QString grup = kolon(s, 14);
    // A group starts where the key differs from the row before: keys A, A, B are numbered 1, 2, 1.
    // The rows must arrive sorted by the key, or a key that comes back later would start again at
    // 1.
    if (m_satir == 1 || grup != m_grup)
        m_sira = 0;
    m_grup = grup;
    rapor.setField(QStringLiteral("FLD_SAYFA_BASI"), grup);

    // 19 employees take the small amounts and 20 the large ones. A count that cannot be read
    // becomes 0 and so falls in the small class.
    const bool buyuk = sayi(kolon(s, 10)) >= 20;
    const double ucret = buyuk ? m_tutarlar.buyukUcret : m_tutarlar.kucukUcret;
    const double katki = buyuk ? m_tutarlar.buyukKatki : m_tutarlar.kucukKatki;
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_UCRET_DONEMI"), m_donem);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ISLETME"), kolon(s, 9));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_CALISAN_SAYISI"), kolon(s, 10));
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_OGRETMEN_ADI"), kolon(s, 13));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_AYLIK_UCRET"), KatkiTutarMetni(ucret));
    // A day is a thirtieth of the monthly amount whatever the length of the month: 3000 a month
    // gives 100 a day. These are the class's full amounts; the student's own come from columns 7
    // and 8 below.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_GUNLUK_UCRET"),
                    KatkiTutarMetni(ParaDegeri(ucret / 30.0)));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_AYLIK_KATKI"), KatkiTutarMetni(katki));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_GUNLUK_KATKI"),
                    KatkiTutarMetni(ParaDegeri(katki / 30.0)));

    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(++m_sira));
    alanlariYaz(rapor, s,
                {{"FLD_OGRNO", 4},
                 {"FLD_ADSOYAD", 5},
                 {"FLD_SGK_GUN", 6},
                 {"FLD_SINIF", 2},
                 {"FLD_UCRET", 7},
                 {"FLD_KATKI_PAYI", 8}});
    // Left for the payment date and the student's signature.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TARIH2"), QString());
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TARIH3"), QString());
    return false;
}

// --- receipt list -------------------------------------------------------------------------------

AR_OgrenciDekontListesi::AR_OgrenciDekontListesi(QList<QStringList> satirlar, QString okulAdi,
                                                 QString donem, bool getirenler, QString tarih)
    : m_satirlar(std::move(satirlar)), m_okulAdi(std::move(okulAdi)), m_donem(std::move(donem)),
      m_getirenler(getirenler), m_tarih(std::move(tarih))
{
}

void AR_OgrenciDekontListesi::reportStart(report::Report& rapor)
{
    m_satir = 0;
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK1"), m_okulAdi);
    // The flag changes only this wording; the rows are printed as they were given. For the title
    // the text is simplified, so an empty m_donem leaves no blank in front.
    const QString baslik =
        m_donem + (m_getirenler ? QStringLiteral(" DÖNEMİ DEKONT GETİREN ÖĞRENCİLER LİSTESİ")
                                : QStringLiteral(" DÖNEMİ DEKONT GETİRMEYEN ÖĞRENCİLER LİSTESİ"));
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK"), baslik);
    // The school's name above it is printed larger: the list's own heading names the document.
    rapor.layout().setTitle(baslik.simplified());
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
}

bool AR_OgrenciDekontListesi::fetchData(report::Report& rapor)
{
    if (m_satir >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_satir++);
    // m_satir has already moved on, so the first row prints 1; the numbering runs through the
    // whole list.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(m_satir));
    alanlariYaz(rapor, s,
                {{"FLD_KURUM_ADI", 1},
                 {"FLD_SINIF", 2},
                 {"FLD_TC_KIMLIK_NO", 3},
                 {"FLD_OGRNO", 4},
                 {"FLD_ADSOYAD", 5},
                 {"FLD_SGK_GUN", 6},
                 {"FLD_KATKI_PAYI", 8},
                 {"FLD_ISLETME", 9}});
    // Written empty to leave room for a signature.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_IMZA"), QString());
    return false;
}

} // namespace nuvri
