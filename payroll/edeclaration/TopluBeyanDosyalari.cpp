/*
 * Turns the clerk's detail rows, the header data and the staff totals into two output files, and
 * puts them on disk. Each composer checks a row's cells before it writes that row, and its result
 * carries either the bytes or the text of a refusal. The two public writers call a composer, show
 * its refusal as a warning and stop there; only complete bytes go on to dosyayiYaz, which tests
 * the target and writes. Texts that are alike in every row are prepared once per file. The cell
 * lists used for checking must follow the cuts made when the rows are written.
 */
#include "payroll/edeclaration/TopluBeyanDosyalari.h"

#include "core/lib/DosyaDenetimi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextFileWriter.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkKodTablolari.h"
#include "platform/office/FileWrite.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace nuvri {

namespace {

using namespace toplubeyan;

// x with two decimals after a point, no thousands separator, by the core's rounding.
QString A(double x)
{
    // An empty result becomes "0.00", so the element of a total is never left without a number.
    const QString metin = OndalikMetin(x, 2);
    return metin.isEmpty() ? QStringLiteral("0.00") : metin;
}

// Gives the number a cell begins with. The cells are text the clerk may have edited, so the day
// counts of both files and the service month and year of the text file pass through here before
// they are compared or written.
int sayi(const TopluBeyanSatiri& s, int kolonNo)
{
    return BastakiSayi(hucre(s, kolonNo));
}

// A cell trimmed, where it stands in the row.
QStringView kirpik(const TopluBeyanSatiri& s, int kolonNo)
{
    return YazilanGorunum(s, {kolonNo});
}

// --- refusing what the files cannot carry
// ------------------------------------------------------

// The first written cell of row `r` (numbered from 0) holding a control character or a character
// the code page lacks (it would be written as "?"), as the refusal's text; empty when every cell
// can be written. Each row is checked as it is composed, so the refusal names the first such cell
// of the file.
QString hucreDenetimi(int r, const TopluBeyanSatiri& satir, const QList<YazilanHucre>& hucreler,
                      SingleByteCodePage sayfa)
{
    // Buffer handed to BilesikHarfler for the composed letters. It stands outside the loop so that
    // one string serves all the cells and outlives the view in metin.
    QString bilesik;
    for (const YazilanHucre& h : hucreler) {
        // The cell is looked at as it will be cut for the file, so a character beyond the cut,
        // which is not written, does not refuse the row.
        QStringView metin = YazilanGorunum(satir, h);
        // Printable ASCII, most of any cell, is in both code pages and holds no control.
        if (std::all_of(metin.cbegin(), metin.cend(),
                        [](QChar c) { return c >= u' ' && c < u'\x7F'; }))
            continue;
        // As the file writes it, its letters composed.
        metin = BilesikHarfler(metin, bilesik);
        // Columns are numbered from 1 and the headings from 0, so column 1 takes the heading at
        // index 0.
        const QString baslik = kolon::Basliklar().value(h.kolon - 1);
        // Control characters are tested before the code page, so a cell that holds both kinds is
        // refused for its control character.
        if (const QString kod = DenetimKarakteri(metin); !kod.isEmpty())
            return QStringLiteral("%1. satır, \"%2\" sütunu: dosyada bulunamayan bir denetim "
                                  "karakteri (%3) "
                                  "var. Düzeltip yeniden deneyiniz; dosya oluşturulmadı.")
                .arg(r + 1)
                .arg(baslik, kod);
        // The page is the caller's: the same cell can pass for Windows-1254 and be refused for
        // ISO-8859-9, as with a euro sign in a name.
        if (const QString eksik = firstUnmappable(sayfa, metin); !eksik.isEmpty()) {
            const QString sayfaAdi = sayfa == SingleByteCodePage::Cp1254
                                         ? QStringLiteral("Windows-1254")
                                         : QStringLiteral("ISO-8859-9");
            return QStringLiteral("%1. satır, \"%2\" sütunu: \"%3\" metninde %4 kod sayfasında "
                                  "bulunmayan bir "
                                  "karakter var (\"%5\"). Düzeltip yeniden deneyiniz; dosya "
                                  "oluşturulmadı.")
                .arg(r + 1)
                .arg(baslik, metin.toString(), sayfaAdi, eksik);
        }
    }
    return QString();
}

// --- the XML file
// ----------------------------------------------------------------------------------

QString belgeMahiyeti(int sira)
{
    // The index is the position in CMB_BELGE_MAHIYETI. An index outside 0 to 2, such as the -1 of
    // a combo box with nothing chosen, gives an empty text.
    switch (sira) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("E");
    case 2:
        return QStringLiteral("I");
    default:
        return QString();
    }
}

// The caller decides what kesinti means: for types 011 and 012 it is the income tax plus
// AsgariGecimIndirimi, for type 302 it is the stamp tax.
void matrahBildirimi(TextFileWriter& y, const QString& tur, double gayrisafi, double kesinti)
{
    y.writeLine(QStringLiteral("<matrahBildirimi>"), 3);
    MuhsgkOgesi(y, 4, "turKodu", tur);
    MuhsgkOgesi(y, 4, "gayrisafiTutar", A(gayrisafi));
    MuhsgkOgesi(y, 4, "kesintiTutari", A(kesinti));
    y.writeLine(QStringLiteral("</matrahBildirimi>"), 3);
}

// The tax part, from the staff totals; nothing without staff pay.
void vergiKismi(TextFileWriter& y, const std::array<BeyanToplami, 3>& t)
{
    // t[0] supplies the overall figures; t[1] and t[2] supply the 011 and 012 entries and the two
    // separate head counts. The three are taken as gathered: nothing here adds t[1] and t[2] up to
    // t[0].
    const BeyanToplami& t0 = t[0];
    const BeyanToplami& t1 = t[1];
    const BeyanToplami& t2 = t[2];
    if (!(t0.BrutUcret > 0))
        return;
    y.writeLine(QStringLiteral("<matrahBildirimleri>"), 2);
    // A group without gross pay gets no entry of its own, while the 302 entry is written whenever
    // the section is opened.
    if (t1.BrutUcret > 0)
        matrahBildirimi(y, QStringLiteral("011"), t1.BrutUcret,
                        t1.GelirVergisi + t1.AsgariGecimIndirimi);
    if (t2.BrutUcret > 0)
        matrahBildirimi(y, QStringLiteral("012"), t2.BrutUcret,
                        t2.GelirVergisi + t2.AsgariGecimIndirimi);
    matrahBildirimi(y, QStringLiteral("302"), t0.BrutUcret, t0.DamgaVergisi);
    y.writeLine(QStringLiteral("</matrahBildirimleri>"), 2);
    // GelirVergisi is treated as what remains after the allowance, so the allowance is added back
    // to get the tax withheld. With GelirVergisi 1000 and AsgariGecimIndirimi 200, kesinti is
    // "1200.00", the offset 200.00 and the amount payable 1000.00. The same text serves
    // toplamKesintiTutari, terkinSonrasiTutar and tahakkukEden, which therefore cannot differ.
    const QString kesinti = A(t0.GelirVergisi + t0.AsgariGecimIndirimi);
    MuhsgkOgesi(y, 2, "toplamGayrisafiTutar", A(t0.BrutUcret));
    MuhsgkOgesi(y, 2, "toplamKesintiTutari", kesinti);
    MuhsgkOgesi(y, 2, "terkinSonrasiTutar", kesinti);
    y.writeLine(QStringLiteral("<mahsuplar>"), 2);
    MuhsgkOgesi(y, 3, "gelirVergisi", A(t0.AsgariGecimIndirimi));
    MuhsgkOgesi(y, 3, "mahsupToplami", A(t0.AsgariGecimIndirimi));
    y.writeLine(QStringLiteral("</mahsuplar>"), 2);
    y.writeLine(QStringLiteral("<damgaVergileri>"), 2);
    MuhsgkOgesi(y, 3, "tevkifatDamgaVergisi", A(t0.DamgaVergisi));
    y.writeLine(QStringLiteral("</damgaVergileri>"), 2);
    // The head counts depend on Sayi, not on pay: without people the whole block is left out, and
    // a group with none drops only its own line.
    if (t0.Sayi > 0) {
        y.writeLine(QStringLiteral("<calisanIsciler>"), 2);
        if (t1.Sayi > 0)
            MuhsgkOgesi(y, 3, "asgariUcretli", QString::number(t1.Sayi));
        if (t2.Sayi > 0)
            MuhsgkOgesi(y, 3, "digerUcretli", QString::number(t2.Sayi));
        MuhsgkOgesi(y, 3, "toplam", QString::number(t0.Sayi));
        y.writeLine(QStringLiteral("</calisanIsciler>"), 2);
    }
    MuhsgkOgesi(y, 2, "matrah", A(t0.BrutUcret));
    MuhsgkOgesi(y, 2, "tahakkukEden", kesinti);
    MuhsgkOgesi(y, 2, "mahsup", A(t0.AsgariGecimIndirimi));
    // Taken straight from GelirVergisi instead of subtracting mahsup from tahakkukEden; both ways
    // agree because kesinti was built by adding the allowance to it.
    MuhsgkOgesi(y, 2, "odenecek", A(t0.GelirVergisi));
    MuhsgkOgesi(y, 2, "iadeEdilecek", QStringLiteral("0.00"));
    MuhsgkOgesi(y, 2, "odenecekDamgaVergisi", A(t0.DamgaVergisi));
}

// Indent level of the elements inside one entry, shared by the pieces prepared once and the
// elements made for each row, so that they line up. The enclosing tags stand one level further
// out, at 3.
constexpr int kCalisanSekmesi = 4;

// The lines every entry of a request writes alike, composed once per file and copied into each.
struct CalisanSatirlari {
    TextFileWriter bas;         // the opening tag and the document nature
    TextFileWriter uzakCalisma; // the remote-work days, always 0
    TextFileWriter tahakkuk;    // the accrual reason, when there is one
    TextFileWriter son;         // the closing tag

    // The pieces take the format of the writer they will be appended to, since their text joins
    // the file with its encoding and line ends already settled. With an empty reason, tahakkuk
    // holds nothing and appending it adds no line.
    CalisanSatirlari(const TextFileFormat& bicim, const QString& mahiyet,
                     const QString& tahakkukNedeni)
        : bas(bicim), uzakCalisma(bicim), tahakkuk(bicim), son(bicim)
    {
        constexpr int t = kCalisanSekmesi;
        bas.writeLine(QStringLiteral("<sgkCalisanBilgisi>"), 3);
        MuhsgkOgesi(bas, t, "belgeMahiyet", mahiyet);
        MuhsgkOgesi(uzakCalisma, t, "uzakCalismaGun", u"0");
        MuhsgkDoluysa(tahakkuk, t, "tahakkukNeden", tahakkukNedeni);
        son.writeLine(QStringLiteral("</sgkCalisanBilgisi>"), 3);
    }
};

// Writes one entry, its elements in a fixed order with the prepared pieces set in between.
// Elements written through MuhsgkDoluysa drop out when their cell is empty, while those through
// MuhsgkOgesi without a condition are written for every row. The row must have passed
// hucreDenetimi with xmlHucreleri first; a change to a cut or a column here has to be made in that
// list too.
void calisanYaz(TextFileWriter& y, const TopluBeyanSatiri& s, const CalisanSatirlari& sabit)
{
    constexpr int t = kCalisanSekmesi;
    y.append(sabit.bas);
    MuhsgkDoluysa(y, t, "belgeTuru", kirpik(s, kolon::BelgeTuru));
    MuhsgkDoluysa(y, t, "kanun", kirpik(s, kolon::KanunNo));
    MuhsgkIsyeriKoduYaz(y, t, hucre(s, kolon::KurumSgkNo));
    MuhsgkDoluysa(y, t, "sigortaliSicil", hucre(s, kolon::CalisanSgkNo));
    MuhsgkDoluysa(y, t, "tckno", YazilanGorunum(s, {kolon::TcKimlikNo, 11}));
    MuhsgkDoluysa(y, t, "ad", YazilanGorunum(s, {kolon::Adi, 18}));
    MuhsgkDoluysa(y, t, "soyad", YazilanGorunum(s, {kolon::Soyadi, 18}));
    MuhsgkSayiOgesi(y, t, "gun", sayi(s, kolon::SgkGun));
    y.append(sabit.uzakCalisma);
    MuhsgkOgesi(y, t, "hakEdilenUcret", XmlDosyaTutari(hucre(s, kolon::PrimeEsasKazanc)));
    // Only the day and the month are written, from positions 0-1 and 3-4 of the cell: "15.03.2024"
    // gives 15 and 03. An empty date leaves both elements out.
    if (const QStringView giris = kirpik(s, kolon::IseGiris); !giris.isEmpty()) {
        MuhsgkOgesi(y, t, "iseGirisGun", giris.mid(0, 2));
        MuhsgkOgesi(y, t, "iseGirisAy", giris.mid(3, 2));
    }
    if (const QStringView cikis = kirpik(s, kolon::IstenCikis); !cikis.isEmpty()) {
        MuhsgkOgesi(y, t, "istenCikisGun", cikis.mid(0, 2));
        MuhsgkOgesi(y, t, "istenCikisAy", cikis.mid(3, 2));
    }
    // The cell starts with a two-digit code, and the text after it is ignored: a cell beginning
    // with "04" gives 4.
    if (const QStringView neden = kirpik(s, kolon::IstenCikisNedeni); !neden.isEmpty())
        MuhsgkSayiOgesi(y, t, "istenCikisNedeni", BastakiSayi(neden.left(2).toString()));
    // Zero missing days leave the element out, but the reason below is tested on its own and can
    // be written without a day count.
    if (const int eksik = sayi(s, kolon::EksikGun); eksik > 0)
        MuhsgkSayiOgesi(y, t, "eksikGunSayisi", eksik);
    if (const QStringView neden = kirpik(s, kolon::EksikGunNedeni); !neden.isEmpty())
        MuhsgkSayiOgesi(y, t, "eksikGunNedeni", BastakiSayi(neden.left(2).toString()));
    MuhsgkDoluysa(y, t, "meslekKod", hucre(s, kolon::MeslekKodu));
    // The first letter alone decides: a cell beginning with "E" gives 2, and everything else, an
    // empty cell included, gives 0.
    MuhsgkOgesi(y, t, "rapCalisti",
                kirpik(s, kolon::IstirahatCalismadi).startsWith(u'E') ? u"2" : u"0");
    y.append(sabit.tahakkuk);
    MuhsgkOgesi(y, t, "hizmetAy", hucre(s, kolon::HizmetAy));
    MuhsgkOgesi(y, t, "hizmetYil", hucre(s, kolon::HizmetYil));
    // The comparison is exact after trimming, so another spelling or an empty cell counts as not a
    // student and gives 2.
    const bool ogrenci = kirpik(s, kolon::CalisanTuru) == u"Öğrenci";
    MuhsgkOgesi(y, t, "gvMuafMi", ogrenci ? u"1" : u"2");
    // The allowance, the tax base and the tax withheld appear only when above zero, unlike
    // hakEdilenUcret, which is written for every row.
    if (HucreTutari(hucre(s, kolon::Agi)) > 0)
        MuhsgkOgesi(y, t, "agi", XmlDosyaTutari(hucre(s, kolon::Agi)));
    if (HucreTutari(hucre(s, kolon::VergiMatrahi)) > 0)
        MuhsgkOgesi(y, t, "ilgiliDonemGvMatrah", XmlDosyaTutari(hucre(s, kolon::VergiMatrahi)));
    // One character of the cell is enough here, and xmlHucreleri checks the same single character.
    if (const QStringView oran = kirpik(s, kolon::EngellilikOrani); !oran.isEmpty())
        MuhsgkOgesi(y, t, "gvEngellilikOran", oran.left(1));
    if (HucreTutari(hucre(s, kolon::GelirVergisi)) > 0)
        MuhsgkOgesi(y, t, "gvKesinti", XmlDosyaTutari(hucre(s, kolon::GelirVergisi)));
    y.append(sabit.son);
}

// The cells whose own characters reach the XML, with the cuts of calisanYaz. Those marked false
// are the ones it passes on untrimmed. The 5 characters of a date reach from the day to the month.
// Day counts, reason codes and the yes/no and staff type cells are absent, because only a number
// or a fixed value made from them is written.
const QList<YazilanHucre>& xmlHucreleri()
{
    static const QList<YazilanHucre> h{{kolon::BelgeTuru},          {kolon::KanunNo},
                                       {kolon::KurumSgkNo},         {kolon::CalisanSgkNo, 0, false},
                                       {kolon::TcKimlikNo, 11},     {kolon::Adi, 18},
                                       {kolon::Soyadi, 18},         {kolon::IseGiris, 5},
                                       {kolon::IstenCikis, 5},      {kolon::MeslekKodu, 0, false},
                                       {kolon::HizmetAy, 0, false}, {kolon::HizmetYil, 0, false},
                                       {kolon::EngellilikOrani, 1}};
    return h;
}

// The counterpart of xmlHucreleri for the text file, tied to txtSatiriYaz in the same way.
// HizmetAy and HizmetYil are missing because that function turns them into digits, and BelgeTuru
// because the line carries what BelgeTuruAdi gives for it.
const QList<YazilanHucre>& txtHucreleri()
{
    static const QList<YazilanHucre> h{{kolon::KurumSgkNo},        {kolon::CalisanSgkNo, 0, false},
                                       {kolon::TcKimlikNo, 11},    {kolon::Adi, 18},
                                       {kolon::Soyadi, 18},        {kolon::IseGiris, 5},
                                       {kolon::IstenCikis, 5},     {kolon::MeslekKodu},
                                       {kolon::EngellilikOrani, 1}};
    return h;
}

// --- writing
// ---------------------------------------------------------------------------------------

void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

const QString& acilamadiMesaji()
{
    static const QString metin = QStringLiteral(
        "Dosya açılırken hata oluştu.\nDosyanın salt okunur olup olmadığını,\n"
        "dosyayı ağdan kullanıyorsanız yazma hakınızın olup olmadığını kontrol ediniz.\n\n"
        "XML Dosya Hazırla İşlemi Devam Edemiyor.");
    return metin;
}

// Both tests must hold: WriteOwner is the mark on the file itself, while isWritable tells what the
// current user may do. A privileged user can pass the second one for a file that is marked
// read-only.
bool yazmaIzniVar(const QFileInfo& bilgi)
{
    return (bilgi.permissions() & QFileDevice::WriteOwner) && bilgi.isWritable();
}

// The file can be created (or replaced) in its folder: neither is marked read-only.
bool olusturulabilir(const QString& yol)
{
    // The folder counts because the new file is made beside the old one and renamed over it. The
    // old file's own mark is tested as well, since on some systems such a rename would replace a
    // read-only file without an error.
    const QFileInfo dosya(yol);
    const QFileInfo klasor(dosya.absolutePath());
    if (!klasor.isDir() || !yazmaIzniVar(klasor))
        return false;
    return !dosya.exists() || yazmaIzniVar(dosya);
}

// Tests the target, writes, and shows the warning itself, so callers only pass the false on. An
// empty yazici means office::writeFileAtomically. A writer supplied by the caller must also leave
// the earlier file untouched when it fails, because the warning tells the user so.
bool dosyayiYaz(const QString& yol, const QByteArray& baytlar, const DosyaYazici& yazici)
{
    if (!olusturulabilir(yol)) {
        uyar(acilamadiMesaji());
        return false;
    }
    QString hata;
    const bool yazildi =
        yazici ? yazici(yol, baytlar, &hata) : office::writeFileAtomically(yol, baytlar, &hata);
    if (yazildi)
        return true;
    uyar(hata +
         QStringLiteral("\n\nDosya oluşturulamadı; aynı adlı önceki dosya olduğu gibi duruyor."));
    return false;
}

// Keeps a text from the header boxes from changing the folder when it becomes part of a file name:
// "12/3" and ".." are turned down. An empty text passes.
bool parcaGuvenli(const QString& parca)
{
    return !parca.contains(u'/') && !parca.contains(u'\\') &&
           !parca.contains(QStringLiteral("..")) && !parca.contains(QChar(0));
}

} // namespace

// Writes the header, the tax part, the opening of the SGK part, one entry per row and the closing
// part into memory. On a refusal only hata is filled and baytlar stays empty. The header boxes are
// examined after the rows, so when both are at fault the user is told of the row first.
TopluBeyanDosyasi TopluBeyanXmlOlustur(const TopluBeyanDosyaIstegi& istek)
{
    TopluBeyanDosyasi dosya;
    const BeyannameBilgisi& b = istek.beyanname;
    int yil = istek.yil;
    int ay = istek.ay;
    // With the box ticked, the month of the start date replaces the gathered month in the header:
    // 2024/3 with a start of 15.02.2024 is declared as 2024/2. An invalid date leaves the gathered
    // month in place.
    if (istek.donemBaslangictan && istek.baslama.isValid()) {
        yil = istek.baslama.year();
        ay = istek.baslama.month();
    }
    TextFileWriter y(MuhsgkDosyaBicimi(TextEncoding::Iso88599));
    // An estimate that spares repeated growth of the buffer: 100 rows reserve 4096 + 110000 =
    // 114096. It sets no limit on the file.
    y.reserve(4096 + istek.satirlar.size() * 1100);
    MuhsgkGenelYaz(y, b, yil, ay);
    vergiKismi(y, b.BelgeToplamlari);
    MuhsgkSgkBasiYaz(y);
    const CalisanSatirlari sabit(y.format(), belgeMahiyeti(istek.belgeMahiyetiSirasi),
                                 b.TahakkukNedeni);
    // A control character or a character the code page lacks refuses the file, naming the cell
    // or the header box that holds it.
    for (int r = 0; r < istek.satirlar.size(); ++r) {
        const TopluBeyanSatiri& s = istek.satirlar.at(r);
        // The check comes before the row is written, and the first refused row ends the composing.
        dosya.hata = hucreDenetimi(r, s, xmlHucreleri(), SingleByteCodePage::Iso88599);
        if (!dosya.hata.isEmpty())
            return dosya;
        calisanYaz(y, s, sabit);
    }
    MuhsgkSonunuYaz(y, b);
    DosyaDenetimi baslik(TextEncoding::Iso88599);
    MuhsgkBasligiDenetle(baslik, b);
    if (baslik.reddedildi()) {
        dosya.hata = baslik.red();
        return dosya;
    }
    // A last net after the cell and header checks: if the writer still met a character it could
    // not encode, the rows have already been examined, so the message points to the header data.
    if (y.unmappableCharacters() > 0) {
        dosya.hata = QStringLiteral(
            "E-Beyanname Kurum Bilgileri'nde ISO-8859-9 kod sayfasında bulunmayan bir karakter "
            "var. Düzeltip yeniden deneyiniz; dosya oluşturulmadı.");
        return dosya;
    }
    dosya.baytlar = y.takeBytes();
    return dosya;
}

namespace {

// What every line of a request writes alike, made once per file.
struct TxtSabitleri {
    QString mahiyet;
    QString tahakkuk;
    // Unlike the two texts above, these helpers are asked again for each row through al, with that
    // row's workplace number and document type.
    MuhsgkIsyeriParcalayici isyeri;
    MuhsgkKodAdi belgeTuru{BelgeTuruAdi};

    // An empty reason code stays an empty field; TahakkukNedeniAdi is asked only for a code that
    // is there.
    explicit TxtSabitleri(const TopluBeyanDosyaIstegi& istek)
        : mahiyet(MuhsgkBelgeMahiyetiYazisi(istek.belgeMahiyetiSirasi)),
          tahakkuk(istek.beyanname.TahakkukNedeni.isEmpty()
                       ? QString()
                       : TahakkukNedeniAdi(istek.beyanname.TahakkukNedeni))
    {
    }
};

// A leading number padded in front with zeros to `genislik` digits (leading numbers are never
// negative: padding them in front is what a field width gives).
void sifirliSayi(TextFileWriter& y, int sayi, int genislik)
{
    // Month 3 with width 2 gives "03", and 0 gives "00". A number longer than the width is written
    // whole, as rightJustified does not cut here.
    y.writeField(QString::number(sayi).rightJustified(genislik, u'0'));
}

// The 33 fields of a row as a line, each written as it is made.
void txtSatiriYaz(TextFileWriter& y, const TopluBeyanSatiri& s, TxtSabitleri& sabit)
{
    // An empty number gives blanks of the pieces' widths.
    const MuhsgkIsyeriParcalari& isyeri = sabit.isyeri.al(hucre(s, kolon::KurumSgkNo));
    // The fields are told apart by position alone, so a value that is missing must still write its
    // empty field; leaving one out would shift everything after it by one column.
    y.startFields('\t');
    y.writeField(sabit.mahiyet);
    y.writeField(sabit.belgeTuru.al(kirpik(s, kolon::BelgeTuru)));
    y.writeField(u"Kanun türü yoktur");
    for (const QString* parca :
         {&isyeri.yeniSube, &isyeri.eskiSube, &isyeri.siraNo, &isyeri.ilKod, &isyeri.araciNo})
        y.writeField(*parca);
    y.writeField(hucre(s, kolon::CalisanSgkNo));
    y.writeField(YazilanGorunum(s, {kolon::TcKimlikNo, 11}));
    y.writeField(YazilanGorunum(s, {kolon::Adi, 18}));
    y.writeField(YazilanGorunum(s, {kolon::Soyadi, 18}));
    y.writeField(qint64(sayi(s, kolon::SgkGun)));
    y.writeField(u"0");
    y.writeField(TxtDosyaTutari(hucre(s, kolon::PrimeEsasKazanc), QStringLiteral("0")));
    y.writeField(QStringView());
    // This call accounts for seven of the 33 fields: 16 are written before it and 10 after it. A
    // change in how many it writes would move the occupation code and all that follows.
    MuhsgkTxtGirisCikisYaz(y, kirpik(s, kolon::IseGiris), kirpik(s, kolon::IstenCikis),
                           kirpik(s, kolon::IstenCikisNedeni), sayi(s, kolon::EksikGun),
                           kirpik(s, kolon::EksikGunNedeni));
    y.writeField(kirpik(s, kolon::MeslekKodu));
    const auto evetHayir = [](bool evet) {
        return evet ? QStringView(u"Evet") : QStringView(u"Hayır");
    };
    // The same first-letter test as rapCalisti in the XML, so both files agree on a row: "Evet"
    // here goes with 2 there.
    y.writeField(evetHayir(kirpik(s, kolon::IstirahatCalismadi).startsWith(u'E')));
    y.writeField(sabit.tahakkuk);
    sifirliSayi(y, sayi(s, kolon::HizmetAy), 2);
    sifirliSayi(y, sayi(s, kolon::HizmetYil), 4);
    y.writeField(evetHayir(kirpik(s, kolon::CalisanTuru) == u"Öğrenci"));
    y.writeField(TxtDosyaTutari(hucre(s, kolon::Agi), QString()));
    y.writeField(TxtDosyaTutari(hucre(s, kolon::VergiMatrahi), QString()));
    y.writeField(kirpik(s, kolon::EngellilikOrani).left(1));
    y.writeField(TxtDosyaTutari(hucre(s, kolon::GelirVergisi), QString()));
    y.endLine();
}

} // namespace

// Needs the rows, the document nature and the accrual reason; the declaration month, the dates and
// the totals play no part. As in the XML, the first refused cell stops the work and no bytes are
// returned. A request without rows is not refused.
TopluBeyanDosyasi TopluBeyanTxtOlustur(const TopluBeyanDosyaIstegi& istek)
{
    TopluBeyanDosyasi dosya;
    TextFileWriter y(MuhsgkDosyaBicimi(TextEncoding::Cp1254));
    y.reserve(istek.satirlar.size() * 240);
    TxtSabitleri sabit(istek);
    for (int r = 0; r < istek.satirlar.size(); ++r) {
        const TopluBeyanSatiri& s = istek.satirlar.at(r);
        dosya.hata = hucreDenetimi(r, s, txtHucreleri(), SingleByteCodePage::Cp1254);
        if (!dosya.hata.isEmpty())
            return dosya;
        txtSatiriYaz(y, s, sabit);
    }
    // Catches what the cell check does not look at, such as the names put in for the document type
    // and the accrual reason.
    if (y.unmappableCharacters() > 0) {
        dosya.hata = QStringLiteral(
            "Satırlarda Windows-1254 kod sayfasında bulunmayan bir karakter var. Düzeltip "
            "yeniden deneyiniz; dosya oluşturulmadı.");
        return dosya;
    }
    dosya.baytlar = y.takeBytes();
    return dosya;
}

std::optional<QString> TopluBeyanXmlYolu(const TopluBeyanDosyaIstegi& istek, QString* hata)
{
    const BeyannameBilgisi& b = istek.beyanname;
    // Adds the common hint to the reason, stores it only if the caller gave a place for it, and
    // returns the empty result, so each check below can refuse in one statement.
    const auto reddet = [&](const QString& metin) -> std::optional<QString> {
        if (hata)
            *hata =
                metin + QStringLiteral(
                            "\nE-Beyanname Kurum Bilgileri'nden düzeltiniz. Dosya oluşturulmadı.");
        return std::nullopt;
    };
    const std::optional<QString> kimlik = MuhsgkKimligi(b);
    if (!kimlik)
        return reddet(QStringLiteral(
            "Vergi sorumlusunun \"T.C. Kimlik No\" kutusu (o boşsa \"Vergi Sicil No\" "
            "kutusu) yalnız rakamlardan oluşmalıdır; dosyanın klasörü ve adı bu numaradan "
            "oluşur."));
    // These boxes go into the file name, so each is tested by parcaGuvenli. The identity needs no
    // such test, being digits only. DataYolu is a folder and may hold separators; BeyannameXmlYaz
    // tests it for being empty.
    const QList<QPair<QString, QString>> parcalar{
        {QStringLiteral("Vergi Dairesi Kodu"), b.VergiDairesiKodu},
        {QStringLiteral("Beyanname Kodu"), b.BeyannameKodu},
        {QStringLiteral("E_Byn Vers.No"), b.EbynVersiyonNo}};
    for (const auto& [kutu, deger] : parcalar)
        if (!parcaGuvenli(deger))
            return reddet(
                QStringLiteral(
                    "\"%1\" kutusu dosya adına girer; \"/\", \"\\\" ya da \"..\" içeremez.")
                    .arg(kutu));
    // A start of 01.03.2024 and an end of 31.03.2024 give "01032024-31032024" at the end of the
    // name.
    const QString bicim = QStringLiteral("ddMMyyyy");
    return MuhsgkXmlYolu(b, *kimlik,
                         istek.baslama.toString(bicim) + u'-' + istek.bitis.toString(bicim));
}

// Only the month enters the name, so a later file for the same month replaces the earlier one,
// whatever the year.
QString TopluBeyanTxtDosyaAdi(const QDate& baslama)
{
    return QStringLiteral("EBYANNAME_EXCEL_%1.TXT").arg(baslama.month(), 2, 10, QLatin1Char('0'));
}

// The cheap refusals come first: the data path, then the file path, then the composing. The folder
// is created only once the bytes exist, so a refused declaration leaves no empty folder behind.
bool BeyannameXmlYaz(const TopluBeyanDosyaIstegi& istek, const DosyaYazici& yazici)
{
    if (istek.beyanname.DataYolu.trimmed().isEmpty()) {
        uyar(QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz."));
        return false;
    }
    ui::BusyCursor bekle;
    QString hata;
    const std::optional<QString> yol = TopluBeyanXmlYolu(istek, &hata);
    if (!yol) {
        uyar(hata);
        return false;
    }
    const TopluBeyanDosyasi dosya = TopluBeyanXmlOlustur(istek);
    if (!dosya.hata.isEmpty()) {
        uyar(dosya.hata);
        return false;
    }
    const QString klasor = QFileInfo(*yol).absolutePath();
    // Must come before dosyayiYaz, whose test refuses a folder that does not exist.
    if (!KlasorOlustur(klasor)) {
        uyar(acilamadiMesaji());
        return false;
    }
    if (!dosyayiYaz(*yol, dosya.baytlar, yazici))
        return false;
    ui::messageBox(QDir::toNativeSeparators(*yol) +
                       QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."),
                   ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Açıklama"));
    return true;
}

// Unlike the XML, this needs neither DataYolu nor a new folder, as the target is gProgramYolu. The
// month in the file name comes from the start date, even when the rows were gathered for another
// month.
bool BeyannameTxtYaz(const TopluBeyanDosyaIstegi& istek, const DosyaYazici& yazici)
{
    ui::BusyCursor bekle;
    const TopluBeyanDosyasi dosya = TopluBeyanTxtOlustur(istek);
    if (!dosya.hata.isEmpty()) {
        uyar(dosya.hata);
        return false;
    }
    const QString yol = QDir(oturum().gProgramYolu).filePath(TopluBeyanTxtDosyaAdi(istek.baslama));
    if (!dosyayiYaz(yol, dosya.baytlar, yazici))
        return false;
    ui::messageBox(
        QDir::toNativeSeparators(yol) +
            QStringLiteral("\n İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR.\n\n Beyanname Programından (ebyn "
                           "Programı)\n Excel'den Aktarım İşlemini Yapabilirsiniz."),
        ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Açıklama"));
    return true;
}

} // namespace nuvri
