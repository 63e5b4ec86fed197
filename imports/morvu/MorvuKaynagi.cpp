/*
 * Locates Morvu's files below a remembered folder and reads its student and attendance tables as
 * rows of named fields. The folder comes from a small text file; school code, school year and file
 * name are then resolved step by step, ignoring letter case. MorvuKaynagi opens both tables and
 * passes each row through the decoder before handing it on, so the class filter and the sort see
 * decoded values, while the number range already acts in the SQL query. The decoder sits in one
 * shared slot, to be filled before anyone asks for it.
 */
#include "imports/morvu/MorvuKaynagi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace nuvri::morvu {

namespace {

const QString kOgrenciTablosu = QStringLiteral("OgrenciMAin");
const QString kDevamTablosu = QStringLiteral("OgrenciDevam");
const QString kNumara = QStringLiteral("Ogr_Numarasi");
const QString kDevamNumara = QStringLiteral("D_Ogr_Numarasi");

// A static inside the function is built on first use, so registering works even during start-up,
// before this file's own globals exist. Empty until a decoder is registered.
std::unique_ptr<MorvuAlanCozucu>& kayitliCozucu()
{
    static std::unique_ptr<MorvuAlanCozucu> cozucu;
    return cozucu;
}

// Each step is resolved inside the folder the previous one found. The result may not exist, so
// callers test it with isFile().
QString altYol(const QString& klasor, const QStringList& adimlar)
{
    QString yol = klasor;
    for (const QString& adim : adimlar)
        yol = DosyaYoluHarfDuyarsiz(yol, adim);
    return yol;
}

// SQL quoting: a quote inside the name is doubled, so that it does not end the identifier early.
QString tirnakli(const QString& ad)
{
    return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// Null gives 0. The text 12.7 is no whole number, so it is read as a double and cut to 12;
// unreadable text also ends as 0.
qint64 sayi(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool tamam = false;
    const qint64 n = v.toLongLong(&tamam);
    if (tamam)
        return n;
    return qint64(v.toDouble());
}

// Unlike sayi, keeps unreadable text apart from 0, which ogrenciler() needs to reject such a
// range.
std::optional<qint64> kutuSayisi(const QString& metin)
{
    bool tamam = false;
    const qint64 n = metin.trimmed().toLongLong(&tamam);
    return tamam ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// --- the remembered folder -----------------------------------------------------------------------

QString MorvuYolDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("MORVU_AKTARIM.TXT"));
}

QString MorvuYoluOku()
{
    const QString program = oturum().gProgramYolu;
    const QString dosya = MorvuYolDosyasi();
    if (!QFileInfo::exists(dosya))
        MorvuYoluYaz(program);
    QString klasor = program;
    QFile f(dosya);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream akis(&f);
        klasor = akis.readLine().trimmed();
    }
    // An empty line or a folder that is gone falls back to the program folder. The file is left
    // alone, so the remembered folder counts again once it is back.
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        klasor = program;
    return klasor;
}

void MorvuYoluYaz(const QString& klasor)
{
    // QSaveFile replaces the old file at commit(), so a failed write leaves the earlier folder
    // remembered; the caller is not told.
    QSaveFile f(MorvuYolDosyasi());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    f.write(klasor.toUtf8());
    f.write("\n");
    f.commit();
}

// --- schools and files ---------------------------------------------------------------------------

QString MorvuOkulu::metin() const
{
    return QString::number(kod) + QLatin1Char('-') + ad;
}

QString MorvuStartupDosyasi(const QString& klasor)
{
    if (klasor.trimmed().isEmpty())
        return QString();
    const QString dosya = DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("STARTUP.MDB"));
    return QFileInfo(dosya).isFile() ? dosya : QString();
}

std::vector<MorvuOkulu> MorvuOkullari(const QString& klasor, const QString& dersYili)
{
    std::vector<MorvuOkulu> okullar;
    const QString dosya = MorvuStartupDosyasi(klasor);
    if (dosya.isEmpty())
        return okullar;
    const QString tablo = QStringLiteral("sabitbilgiler");
    jet::JetKaynagi kaynak(dosya);
    db::Database& db = kaynak.yukle({tablo});
    // An unexpected table layout gives an empty list here instead of a failing query below.
    for (const char* alan : {"SB_Okul_Kodu", "SB_OKUL_ADI", "sb_ders_yili"})
        if (!db.fieldExists(tablo, QLatin1String(alan)))
            return okullar;
    // Grouping merges repeated rows, and min(rowid) keeps the order of first appearance: A, B, A
    // lists A then B. One code under two names stays two entries.
    const auto satirlar = db.rows(
        QStringLiteral("SELECT SB_Okul_Kodu, SB_OKUL_ADI FROM sabitbilgiler WHERE sb_ders_yili = ? "
                       "GROUP BY SB_Okul_Kodu, SB_OKUL_ADI ORDER BY min(rowid)"),
        {dersYili});
    for (const QVariantList& r : satirlar)
        okullar.push_back({sayi(r.value(0)), NullTrim(r.value(1))});
    return okullar;
}

QString MorvuOgrenciDosyasi(const QString& klasor, qint64 okulKodu, const QString& dersYili)
{
    if (okulKodu == 0 || klasor.trimmed().isEmpty())
        return QString();
    const QString dosya =
        altYol(klasor, {QString::number(okulKodu), dersYili, QStringLiteral("OGRENCI.MDB")});
    return QFileInfo(dosya).isFile() ? dosya : QString();
}

QString MorvuFotografi(const QString& klasor, qint64 okulKodu, const QString& dersYili,
                       qint64 morvuNo)
{
    // The name is the school year followed by the number in at least eight digits: 123 becomes
    // 00000123. JPG is tried before BMP.
    const QString ad = dersYili + QStringLiteral("%1").arg(morvuNo, 8, 10, QLatin1Char('0'));
    const QString fotograflar = altYol(
        klasor, {QString::number(okulKodu), QStringLiteral("FOTOGRAF"), QStringLiteral("N")});
    for (const QString& uzanti : {QStringLiteral(".JPG"), QStringLiteral(".BMP")}) {
        const QString dosya = DosyaYoluHarfDuyarsiz(fotograflar, ad + uzanti);
        if (QFileInfo(dosya).isFile())
            return dosya;
    }
    return QString();
}

QString MorvuNumarasi(qint64 morvuNo)
{
    return AnahtarNumara(QString::number(morvuNo));
}

// --- rows and their decoding ---------------------------------------------------------------------

MorvuSatiri::MorvuSatiri(QString tablo, QStringList alanlar, QVariantList degerler)
    : m_tablo(std::move(tablo)), m_alanlar(std::move(alanlar)), m_degerler(std::move(degerler))
{
}

int MorvuSatiri::sira(const QString& alan) const
{
    // The program asks by the names as Morvu writes them: the exact name is found by a plain
    // comparison, and only a name in other letter case pays the case-blind one.
    const qsizetype tam = m_alanlar.indexOf(alan);
    if (tam >= 0)
        return int(tam);
    for (int i = 0; i < m_alanlar.size(); ++i)
        if (m_alanlar.at(i).compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant MorvuSatiri::deger(const QString& alan) const
{
    const int i = sira(alan);
    return i < 0 ? QVariant() : m_degerler.value(i);
}

QString MorvuSatiri::metin(const QString& alan) const
{
    return NullTrim(deger(alan));
}

void MorvuSatiri::setDeger(const QString& alan, const QVariant& deger)
{
    const int i = sira(alan);
    if (i >= 0) {
        m_degerler[i] = deger;
    } else {
        // Name and value are appended together to keep the two lists parallel. The name list is
        // shared between rows until this append gives the row its own copy.
        m_alanlar << alan;
        m_degerler << deger;
    }
}

qint64 MorvuSatiri::numara() const
{
    // Serves both tables: the presence of Ogr_Numarasi decides, not its value, and an attendance
    // row falls to D_Ogr_Numarasi. Without either the result is 0.
    const int i = sira(kNumara);
    return sayi(i >= 0 ? m_degerler.value(i) : deger(kDevamNumara));
}

MorvuAlanCozucu* morvuAlanCozucusu()
{
    return kayitliCozucu().get();
}

void MorvuAlanCozucusunuKaydet(std::unique_ptr<MorvuAlanCozucu> cozucu)
{
    // Destroys the decoder registered before, so pointers handed out by morvuAlanCozucusu() end
    // here.
    kayitliCozucu() = std::move(cozucu);
}

QString MorvuCozucuYokNotu()
{
    return QStringLiteral("MORVU programının şifreli alanlarını çözme bu sürümde bulunmamaktadır; "
                          "MORVU programından bilgi aktarılamaz.");
}

QString MorvuCozucuYokMesaji()
{
    return MorvuCozucuYokNotu() + QStringLiteral("\n\nHiçbir bilgi okunmadı ve yazılmadı.");
}

// --- the source
// ------------------------------------------------------------------------------------

bool MorvuSuzgeci::numaraAraligi() const
{
    // One box alone sets no range; the number filter is then off.
    return !basNo.trimmed().isEmpty() && !bitNo.trimmed().isEmpty();
}

bool MorvuSuzgeci::sinifAraligi() const
{
    return !basSinif.trimmed().isEmpty() && !bitSinif.trimmed().isEmpty();
}

// Both tables are read whole (a list or a transfer wants most of their rows): no index.
MorvuKaynagi::MorvuKaynagi(const QString& dosya, MorvuAlanCozucu& cozucu)
    : m_jet(dosya, {kOgrenciTablosu, kDevamTablosu}, {}), m_cozucu(cozucu)
{
}

const MorvuKaynagi::Sutunlar& MorvuKaynagi::sutunlar(const QString& tablo)
{
    auto bulunan = m_sutunlar.find(tablo);
    // Read once per table and kept, a missing table as an empty entry. Names and select list come
    // from one pass, so their positions agree.
    if (bulunan == m_sutunlar.end()) {
        Sutunlar s;
        if (const std::optional<db::TableDef> tanim = m_jet.veritabani().table(tablo)) {
            QStringList secilen;
            for (const db::FieldDef& f : tanim->fields) {
                s.adlar << f.name;
                secilen << tirnakli(f.name);
            }
            s.secim = secilen.join(QStringLiteral(", "));
        }
        bulunan = m_sutunlar.emplace(tablo, s).first;
    }
    return bulunan->second;
}

bool MorvuKaynagi::alanVar(const QString& tablo, const QString& alan)
{
    return sutunlar(tablo).adlar.contains(alan, Qt::CaseInsensitive);
}

std::vector<MorvuSatiri> MorvuKaynagi::oku(const QString& tablo, const QString& kosul,
                                           const QVariantList& parametreler)
{
    std::vector<MorvuSatiri> sonuc;
    const Sutunlar& sutunlar = this->sutunlar(tablo);
    if (sutunlar.adlar.isEmpty())
        return sonuc;
    const QStringList& alanlar = sutunlar.adlar;
    // The columns are named in the order of alanlar, since MorvuSatiri pairs names and values by
    // position. kosul enters the SQL as it stands; values belong in parametreler.
    const QString sorgu = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
                              .arg(sutunlar.secim, tirnakli(tablo),
                                   kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul);
    for (QVariantList& r : m_jet.veritabani().rows(sorgu, parametreler)) {
        MorvuSatiri satir(tablo, alanlar, std::move(r));
        m_cozucu.coz(satir);
        sonuc.push_back(std::move(satir));
    }
    return sonuc;
}

std::vector<MorvuSatiri> MorvuKaynagi::ogrenciler(const MorvuSuzgeci& suzgec)
{
    if (!alanVar(kOgrenciTablosu, kNumara))
        return {};
    QString kosul;
    QVariantList parametreler;
    if (suzgec.numaraAraligi()) {
        // Boxes that hold no number select nothing rather than everything.
        const auto bas = kutuSayisi(suzgec.basNo);
        const auto bit = kutuSayisi(suzgec.bitNo);
        if (!bas || !bit)
            return {};
        // BETWEEN includes both ends; a range typed backwards, such as 20 to 10, selects nothing.
        kosul = QStringLiteral("Ogr_Numarasi BETWEEN ? AND ?");
        parametreler = {*bas, *bit};
    }
    std::vector<MorvuSatiri> satirlar = oku(kOgrenciTablosu, kosul, parametreler);
    const QString sinif = QStringLiteral("ogr_sinif");
    const bool sinifla = suzgec.sinifAraligi();
    if (sinifla) {
        const QString bas = suzgec.basSinif.trimmed();
        const QString bit = suzgec.bitSinif.trimmed();
        // Both class limits are inclusive in Turkish order, and a student whose class is null
        // drops out.
        std::erase_if(satirlar, [&](const MorvuSatiri& s) {
            const QVariant deger = s.deger(sinif);
            return deger.isNull() || db::compareTurkish(deger.toString(), bas) < 0 ||
                   db::compareTurkish(deger.toString(), bit) > 0;
        });
    }
    // Each row's class and number are taken once, not again in every comparison of the sort.
    struct Anahtar {
        QString sinif;
        qint64 numara;
        std::size_t sira;
    };
    std::vector<Anahtar> anahtarlar;
    anahtarlar.reserve(satirlar.size());
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        anahtarlar.push_back(
            {sinifla ? satirlar[i].deger(sinif).toString() : QString(), satirlar[i].numara(), i});
    // Sorts by class when a class range is set, then or otherwise by number, as integers: 12
    // before 105. Being stable, it leaves equal keys in table order.
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [&](const Anahtar& a, const Anahtar& b) {
        const int k = sinifla ? db::compareTurkish(a.sinif, b.sinif) : 0;
        return k != 0 ? k < 0 : a.numara < b.numara;
    });
    std::vector<MorvuSatiri> sirali;
    sirali.reserve(satirlar.size());
    for (const Anahtar& a : anahtarlar)
        sirali.push_back(std::move(satirlar[a.sira]));
    return sirali;
}

std::vector<MorvuSatiri> MorvuKaynagi::devamlar()
{
    // Rows without a number column could not be matched to a student, so none are returned.
    if (!alanVar(kDevamTablosu, kDevamNumara))
        return {};
    return oku(kDevamTablosu, QString(), {});
}

} // namespace nuvri::morvu
