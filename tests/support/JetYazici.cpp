// The Jet 4 (or Jet 3) writer of the tests. Page layout of the files it writes:
//   0  the header page (its region from 0x18 masked with RC4),
//   1  a data page holding the tables' usage maps (two rows per table; further such pages
//      come at the end when there are more tables than one page holds),
//   2  the table definition of the catalogue table MSysObjects,
//   3… the user tables' definitions, then the data and long-value pages, then the map pages
//      of tables too large for an inline usage map and the continuation pages of table
//      definitions longer than one page.
#include "tests/support/JetYazici.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

namespace nuvri::test {

namespace {

constexpr int kSatirIciNotSiniri = 1000; // longer memos go to a long-value page

// What the two versions the writer makes differ in, beside the layouts of rows and definitions.
struct Bicim {
    bool jet3 = false;
    int sayfa = 4096;
    int satirSayisiYeri = 0x0c; // row count on data pages; the offsets follow it
    int haritaBoyu = 64;        // one usage map row
    // The row's first five bytes are a type byte and the start page; the rest is one bit a page:
    // 59 * 8 = 472 pages in Jet 4, 123 * 8 = 984 in Jet 3.
    int satirIciHaritaSayfasi() const { return (haritaBoyu - 5) * 8; }
    // A map page has a head of four bytes, so it covers 4092 * 8 = 32736 pages in Jet 4 and 2044 *
    // 8 = 16352 in Jet 3.
    int haritaSayfasiKapsami() const { return (sayfa - 4) * 8; }
};

Bicim bicimi(bool jet3)
{
    // The braces fill Bicim by position, so a member added or moved there must be followed here.
    return jet3 ? Bicim{true, 2048, 0x08, 128} : Bicim{};
}

// Overwrites two bytes in place, low byte first (0x1234 gives 34 12). The buffer must already
// reach that far, and higher bits of the value are dropped.
void koy16(QByteArray& b, int yer, quint32 deger)
{
    b[yer] = char(deger & 0xff);
    b[yer + 1] = char((deger >> 8) & 0xff);
}

void koy32(QByteArray& b, int yer, quint32 deger)
{
    for (int i = 0; i < 4; ++i)
        b[yer + i] = char((deger >> (8 * i)) & 0xff);
}

void ekle16(QByteArray& b, quint32 deger)
{
    b.append(char(deger & 0xff));
    b.append(char((deger >> 8) & 0xff));
}

void ekle32(QByteArray& b, quint32 deger)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((deger >> (8 * i)) & 0xff));
}

// Copies the value as it lies in memory, so unlike ekle16 and ekle32 its byte order is the host's;
// the file needs little-endian.
template <typename T> void ekleHam(QByteArray& b, T deger)
{
    char ham[sizeof(T)];
    std::memcpy(ham, &deger, sizeof(T));
    b.append(ham, sizeof(T));
}

// Masks the bytes in place. The state is rebuilt on each call, so every page or region stands
// alone, and a second call with the same key restores the bytes.
void rc4(const unsigned char* anahtar, int anahtarBoyu, char* veri, int boy)
{
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + anahtar[i % anahtarBoyu]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < boy; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        veri[n] = char(static_cast<unsigned char>(veri[n]) ^ s[(s[i] + s[j]) & 0xff]);
    }
}

// Two bytes for each UTF-16 unit, without a terminator, so a character outside the basic plane
// takes four.
QByteArray ucs2(const QString& metin)
{
    QByteArray b;
    b.reserve(metin.size() * 2);
    for (QChar c : metin)
        ekle16(b, c.unicode());
    return b;
}

// Jet 3's texts, in the code page of a Turkish machine: Latin-1 but for the six letters
// Windows-1254 puts in the place of Latin-1's Icelandic ones.
QByteArray cp1254(const QString& metin)
{
    static const std::pair<char16_t, char> turkce[] = {{u'Ğ', char(0xd0)}, {u'İ', char(0xdd)},
                                                       {u'Ş', char(0xde)}, {u'ğ', char(0xf0)},
                                                       {u'ı', char(0xfd)}, {u'ş', char(0xfe)}};
    QByteArray b;
    for (QChar c : metin) {
        const auto* t = std::find_if(std::begin(turkce), std::end(turkce),
                                     [&](const auto& h) { return h.first == c.unicode(); });
        // One byte per UTF-16 unit: the table first, then anything below 0x100 unchanged, and '?'
        // for the rest. "Şık" gives de fd 6b.
        b.append(t != std::end(turkce) ? t->second : c.unicode() < 0x100 ? char(c.unicode()) : '?');
    }
    return b;
}

// The compressed form is the mark ff fe and one byte a character: "Ali" takes five bytes instead
// of six. One character above 0xff, or a zero, puts the whole text back to two bytes each. An
// empty text yields no bytes, not even the mark.
QByteArray metinBaytlari(const QString& metin, bool sikistir)
{
    if (sikistir && !metin.isEmpty()) {
        bool tekBayt = true;
        for (QChar c : metin)
            tekBayt = tekBayt && c.unicode() > 0 && c.unicode() < 0x100;
        if (tekBayt) {
            QByteArray b("\xff\xfe", 2);
            for (QChar c : metin)
                b.append(char(c.unicode()));
            return b;
        }
    }
    return ucs2(metin);
}

// Decides in which part of a row a column lies. satir and tanim both ask it, so they agree on
// which columns have fixed offsets and which have variable numbers.
bool sabitMi(JetTuru tur)
{
    return tur != JetTuru::Metin && tur != JetTuru::Not && tur != JetTuru::Ole;
}

// Bytes a fixed column takes in each row. Yes/no takes none because satir keeps its value in the
// row's bit mask.
int sabitBoy(JetTuru tur)
{
    switch (tur) {
    case JetTuru::EvetHayir:
        return 0;
    case JetTuru::Bayt:
        return 1;
    case JetTuru::Tamsayi:
        return 2;
    case JetTuru::Uzun:
    case JetTuru::Tek:
        return 4;
    case JetTuru::Para:
    case JetTuru::Cift:
    case JetTuru::TarihSaat:
        return 8;
    default:
        return 0;
    }
}

// The size declared in the column entry, in bytes: a text of 128 characters is 256 in Jet 4 and
// 128 in Jet 3. Memo and Ole columns declare 0.
int sutunBoyu(const JetSutunu& s, bool jet3)
{
    if (s.tur == JetTuru::Metin)
        return jet3 ? s.uzunluk : s.uzunluk * 2;
    if (s.tur == JetTuru::Not || s.tur == JetTuru::Ole)
        return 0;
    return sabitBoy(s.tur);
}

// Currency: the decimal text kept exactly as ten-thousandths.
qint64 paraDegeri(const QVariant& v)
{
    // Numbers are rounded to the nearest ten-thousandth; only texts take the exact path below.
    if (v.typeId() != QMetaType::QString)
        return std::llround(v.toDouble() * 10000.0);
    QString t = v.toString().trimmed();
    const bool eksi = t.startsWith(QLatin1Char('-'));
    if (eksi)
        t.remove(0, 1);
    const qsizetype nokta = t.indexOf(QLatin1Char('.'));
    QString tam = nokta < 0 ? t : t.left(nokta);
    QString kesir = nokta < 0 ? QString() : t.mid(nokta + 1);
    // A longer fraction is refused rather than rounded, even when the extra digits are zeros.
    if (kesir.size() > 4)
        throw std::invalid_argument("para değeri dört haneden uzun");
    kesir = kesir.leftJustified(4, QLatin1Char('0'));
    // Whole part and padded fraction are joined into one integer: "-12.5" gives "12" and "5000",
    // so 125000 and then -125000. A text such as ".5" works too, as 5000.
    const qint64 sonuc = (tam + kesir).toLongLong();
    return eksi ? -sonuc : sonuc;
}

// A deque, so that a page held by reference stays where it is while others are added.
struct Sayfalar {
    int boy = 0;
    std::deque<QByteArray> sayfa;
    // Adds a zeroed page and returns its index, which is also its page number in the file, since
    // yaz joins the pages in this order. boy must be set first.
    int yeni()
    {
        sayfa.emplace_back(boy, '\0');
        return int(sayfa.size()) - 1;
    }
};

// A data page (or a long-value page) with rows added from its end towards its head.
struct VeriSayfasi {
    // The page belongs to Sayfalar; this object only keeps the positions. It can be dropped once
    // the rows are in, as each ekle leaves the page complete.
    QByteArray& b;
    int sayiYeri;
    int satir = 0;
    int alt; // where the last row begins

    VeriSayfasi(const Bicim& f, QByteArray& sayfa, quint32 tanimSayfasi, bool uzunDeger)
        : b(sayfa), sayiYeri(f.satirSayisiYeri), alt(f.sayfa)
    {
        b[0] = 0x01;
        b[1] = 0x01;
        if (uzunDeger)
            std::memcpy(b.data() + 4, "LVAL", 4);
        else
            koy32(b, 4, tanimSayfasi);
        // Gives even an empty page a valid row count and free space: 4096 - 14 = 4082 bytes in Jet
        // 4, 2048 - 10 = 2038 in Jet 3.
        yaz();
    }
    int bos() const { return alt - (sayiYeri + 2 + 2 * satir); }
    // The two extra bytes are for the row's own entry in the offset list.
    bool sigar(int boy) const { return boy + 2 <= bos(); }
    // Does not check for room, so callers ask sigar first. A first row of 100 bytes on a Jet 4
    // page begins at 3996, with its offset at 0x0e and 3980 bytes left free. The row number
    // returned counts from 0 and goes into the pointers to the row.
    int ekle(const QByteArray& veri)
    {
        alt -= int(veri.size());
        std::memcpy(b.data() + alt, veri.constData(), size_t(veri.size()));
        koy16(b, sayiYeri + 2 + 2 * satir, quint32(alt));
        ++satir;
        yaz();
        return satir - 1;
    }
    void yaz()
    {
        koy16(b, sayiYeri, quint32(satir));
        koy16(b, 2, quint32(bos()));
    }
};

// What is known so far of one table's place in the file. It fills up as yaz goes on: the
// definition page first, then the data pages, then the map's place. The table is only pointed at,
// so it must outlive the plan.
struct TabloPlani {
    const JetTablosuYazimi* tablo = nullptr;
    bool sistem = false;
    int tanimSayfasi = 0;
    std::vector<int> veriSayfalari;
    int haritaSayfasi = 0;
    int haritaSatiri = 0; // its used-pages map; the free-pages map is the next row
};

// Builds one file in memory and serves for a single yaz call, since its pages and catalogue rows
// only accumulate. The order of the steps follows what each one needs: page numbers before the
// catalogue, rows before the usage maps, map places before the definitions, and masking after all
// of them.
class Yazici {
public:
    explicit Yazici(const JetDosyaSecenekleri& secenekler)
        : m_secenek(secenekler), m_bicim(bicimi(secenekler.jet3))
    {
        m_sayfalar.boy = m_bicim.sayfa;
    }

    QByteArray yaz(const std::vector<JetTablosuYazimi>& tablolar)
    {
        // These three calls must come first and in this order, because a page's number is simply
        // its turn.
        m_sayfalar.yeni(); // header
        const int ilkHaritaSayfasi = m_sayfalar.yeni();
        const int katalogSayfasi = m_sayfalar.yeni();
        EXPECT_EQ(katalogSayfasi, 2);

        std::vector<TabloPlani> planlar(tablolar.size() + 1);
        planlar[0].sistem = true;
        // Definition pages are reserved now and filled at the end, because the catalogue rows and
        // the data pages already name them. Two tables get pages 3 and 4.
        for (size_t i = 0; i < tablolar.size(); ++i) {
            planlar[i + 1].tablo = &tablolar[i];
            planlar[i + 1].tanimSayfasi = m_sayfalar.yeni();
        }
        planlar[0].tanimSayfasi = katalogSayfasi;

        m_katalog.ad = QStringLiteral("MSysObjects");
        m_katalog.sutunlar = {{QStringLiteral("Id"), JetTuru::Uzun},
                              {QStringLiteral("ParentId"), JetTuru::Uzun},
                              {QStringLiteral("Name"), JetTuru::Metin, 128},
                              {QStringLiteral("Type"), JetTuru::Tamsayi},
                              {QStringLiteral("Flags"), JetTuru::Uzun},
                              {QStringLiteral("LvProp"), JetTuru::Ole}};
        // The loop starts at 1, so the catalogue does not list itself. A table's Id is its
        // definition page, and empty properties are stored as Null.
        for (size_t i = 1; i < planlar.size(); ++i)
            m_katalog.satirlar.push_back({planlar[i].tanimSayfasi, 0, planlar[i].tablo->ad, 1, 0,
                                          m_secenek.katalogOzellikleri.isEmpty()
                                              ? QVariant()
                                              : QVariant(m_secenek.katalogOzellikleri)});
        planlar[0].tablo = &m_katalog;

        // The rows come before the maps because this step fills in each plan's data pages.
        for (TabloPlani& plan : planlar)
            satirlariYaz(plan);

        // The usage maps first (a large table's map pages come with them), then their rows.
        std::vector<QByteArray> haritalar;
        for (const TabloPlani& plan : planlar)
            haritalar.push_back(kullanimHaritasi(plan.veriSayfalari));
        int haritaSayfasi = ilkHaritaSayfasi;
        auto haritaSatirlari = std::make_unique<VeriSayfasi>(
            m_bicim, m_sayfalar.sayfa[size_t(haritaSayfasi)], 0, false);
        for (size_t i = 0; i < planlar.size(); ++i) {
            // Both maps of a table must share a page, since the definition names them as one row
            // and the next. The check covers two rows and two offsets, 132 bytes in Jet 4, so a
            // page holds 30 tables there, the catalogue included; in Jet 3 it is 7.
            if (!haritaSatirlari->sigar(m_bicim.haritaBoyu * 2 + 2)) {
                haritaSayfasi = m_sayfalar.yeni();
                haritaSatirlari = std::make_unique<VeriSayfasi>(
                    m_bicim, m_sayfalar.sayfa[size_t(haritaSayfasi)], 0, false);
            }
            planlar[i].haritaSayfasi = haritaSayfasi;
            planlar[i].haritaSatiri = haritaSatirlari->ekle(haritalar[i]);
            // The free-pages map is left all zero: it names no page.
            haritaSatirlari->ekle(QByteArray(m_bicim.haritaBoyu, '\0'));
        }
        // The definitions need the map places set just above. A long one may still add pages here,
        // so this must come before the masking.
        for (TabloPlani& plan : planlar)
            tanimYaz(plan);

        // Must follow every other change to these pages, as later writes would land in masked
        // bytes. Each page has its own key, the file's key XORed with the page number: 0x12345678
        // gives 0x1234567b for page 3. A key of 0 leaves the pages plain, and page 0 is masked
        // separately in basSayfasi.
        if (m_secenek.sayfaAnahtari != 0) {
            for (size_t p = 1; p < m_sayfalar.sayfa.size(); ++p) {
                const quint32 anahtar = m_secenek.sayfaAnahtari ^ quint32(p);
                unsigned char k[4];
                for (int i = 0; i < 4; ++i)
                    k[i] = static_cast<unsigned char>((anahtar >> (8 * i)) & 0xff);
                rc4(k, 4, m_sayfalar.sayfa[p].data(), m_bicim.sayfa);
            }
        }
        basSayfasi(m_sayfalar.sayfa[0]);

        QByteArray dosya;
        dosya.reserve(qsizetype(m_sayfalar.sayfa.size()) * m_bicim.sayfa);
        for (const QByteArray& s : m_sayfalar.sayfa)
            dosya.append(s);
        return dosya;
    }

private:
    void basSayfasi(QByteArray& b)
    {
        b[1] = 0x01;
        std::memcpy(b.data() + 4, "Standard Jet DB", 15);
        b[0x14] = m_bicim.jet3 ? 0x00 : 0x01;
        koy16(b, 0x3c, 1254);
        koy32(b, 0x3e, m_secenek.sayfaAnahtari);
        const QString parola = QString::fromUtf8(m_secenek.parola);
        // Either version keeps at most 20 characters, which is 40 bytes in Jet 4; a shorter
        // password leaves the rest of the field zero.
        const QByteArray p = m_bicim.jet3 ? cp1254(parola).left(20) : ucs2(parola).left(40);
        std::memcpy(b.data() + 0x42, p.constData(), size_t(p.size()));
        if (m_bicim.jet3) {
            koy16(b, 0x3a, 0x041f);
        } else {
            koy32(b, 0x6e, 0x041f);
            // A fixed moment rather than the clock, so that the same tables and options give the
            // same bytes.
            const double olusturma = jetTarihi(QDateTime(QDate(2010, 9, 1), QTime(8, 30)));
            std::memcpy(b.data() + 0x72, &olusturma, 8);
        }
        static const unsigned char maske[4] = {0xc7, 0xda, 0x39, 0x6b};
        // Comes last because the region runs from 0x18 to 0x97 (0x95 in Jet 3) and takes in the
        // fields set from 0x3a on. The bytes before it stay readable.
        rc4(maske, 4, b.data() + 0x18, m_bicim.jet3 ? 126 : 128);
    }

    // Returns one map row with a bit set for each page. The page numbers must ascend, as the first
    // and last are taken for the range. A table without rows gets a zeroed row.
    QByteArray kullanimHaritasi(const std::vector<int>& sayfalar)
    {
        QByteArray h(m_bicim.haritaBoyu, '\0');
        if (sayfalar.empty())
            return h;
        const int ilk = sayfalar.front();
        // The span counts, not the number of pages: long-value pages lying between data pages
        // widen it. Pages 5, 6 and 9 give the start page 5 and bits 0, 1 and 4, so the first
        // bitmap byte is 0x13.
        if (sayfalar.back() - ilk < m_bicim.satirIciHaritaSayfasi()) {
            koy32(h, 1, quint32(ilk));
            for (int s : sayfalar) {
                const int bit = s - ilk;
                h[5 + bit / 8] = char(h[5 + bit / 8] | (1 << (bit % 8)));
            }
            return h;
        }
        // Too wide for the row: the row points at map pages, each covering a span of pages.
        h[0] = 0x01;
        std::vector<int> haritaSayfalari;
        for (int s : sayfalar) {
            // The slice follows from the page number itself, not from the table's first page. In
            // Jet 4, page 40000 falls in slice 1 at bit 7264.
            const size_t dilim = size_t(s / m_bicim.haritaSayfasiKapsami());
            // After the type byte the row has room for 15 page pointers in Jet 4 and 31 in Jet 3.
            EXPECT_LT(dilim, size_t((m_bicim.haritaBoyu - 1) / 4));
            if (haritaSayfalari.size() <= dilim)
                haritaSayfalari.resize(dilim + 1, 0);
            // A map page is made only for a slice that has a data page; the pointers of skipped
            // slices stay 0.
            if (haritaSayfalari[dilim] == 0) {
                haritaSayfalari[dilim] = m_sayfalar.yeni();
                QByteArray& ms = m_sayfalar.sayfa[size_t(haritaSayfalari[dilim])];
                ms[0] = 0x05;
                ms[1] = 0x01;
                koy32(h, 1 + 4 * int(dilim), quint32(haritaSayfalari[dilim]));
            }
            QByteArray& ms = m_sayfalar.sayfa[size_t(haritaSayfalari[dilim])];
            const int bit = s % m_bicim.haritaSayfasiKapsami();
            ms[4 + bit / 8] = char(ms[4 + bit / 8] | (1 << (bit % 8)));
        }
        return h;
    }

    // Encodes one row: column count, fixed values, variable values, the list of variable offsets,
    // then the bit mask. A long memo adds its own page on the way, so a call can change the file
    // as well as return bytes.
    QByteArray satir(const JetTablosuYazimi& t, const QVariantList& degerler)
    {
        const int sutunSayisi = int(t.sutunlar.size());
        EXPECT_EQ(degerler.size(), sutunSayisi) << t.ad.toStdString();
        QByteArray b;
        if (m_bicim.jet3)
            b.append(char(sutunSayisi));
        else
            ekle16(b, quint32(sutunSayisi));
        QByteArray bosMaske((sutunSayisi + 7) / 8, '\0');
        // A set bit means the column has a value. The bit's place is the column's index, the same
        // number tanim writes in its entry.
        auto dolu = [&](int i) { bosMaske[i / 8] = char(bosMaske[i / 8] | (1 << (i % 8))); };

        for (int i = 0; i < sutunSayisi; ++i) {
            const JetSutunu& s = t.sutunlar[size_t(i)];
            if (!sabitMi(s.tur))
                continue;
            const QVariant v = degerler.value(i);
            // For yes/no the bit is the value itself, so Null and false are stored alike.
            if (s.tur == JetTuru::EvetHayir) {
                if (!v.isNull() && v.toBool())
                    dolu(i);
                continue;
            }
            const qsizetype bas = b.size();
            if (v.isNull()) {
                // A Null still takes its full width; otherwise the fixed columns after it would
                // move away from the offsets tanim declares.
                b.append(QByteArray(sabitBoy(s.tur), '\0'));
                continue;
            }
            dolu(i);
            switch (s.tur) {
            case JetTuru::Bayt:
                b.append(char(v.toInt()));
                break;
            case JetTuru::Tamsayi:
                ekle16(b, quint32(qint16(v.toInt())));
                break;
            case JetTuru::Uzun:
                ekle32(b, quint32(qint32(v.toLongLong())));
                break;
            case JetTuru::Para:
                ekleHam(b, paraDegeri(v));
                break;
            case JetTuru::Tek:
                ekleHam(b, v.toFloat());
                break;
            case JetTuru::Cift:
                ekleHam(b, v.toDouble());
                break;
            case JetTuru::TarihSaat:
                ekleHam(b, jetTarihi(v.typeId() == QMetaType::QDate
                                         ? QDateTime(v.toDate(), QTime(0, 0))
                                         : v.toDateTime()));
                break;
            default:
                break;
            }
            // Holds the bytes written to the width tanim counts with; a mismatch would shift every
            // later fixed column.
            EXPECT_EQ(b.size() - bas, sabitBoy(s.tur));
        }

        std::vector<int> yerler;
        for (int i = 0; i < sutunSayisi; ++i) {
            const JetSutunu& s = t.sutunlar[size_t(i)];
            if (sabitMi(s.tur))
                continue;
            // Offsets count from the start of the row, column count included. A Null records its
            // place too but adds no bytes, so only the mask tells it from an empty text.
            yerler.push_back(int(b.size()));
            const QVariant v = degerler.value(i);
            if (v.isNull())
                continue;
            dolu(i);
            const QByteArray metin =
                s.tur == JetTuru::Ole ? v.toByteArray()
                : m_bicim.jet3        ? cp1254(v.toString())
                                      : metinBaytlari(v.toString(), m_secenek.sikistirilmisMetin);
            if (s.tur == JetTuru::Metin) {
                // The length is checked in characters, not encoded bytes; the option lets a test
                // store a text longer than its column.
                if (!m_secenek.sutunundanUzunMetin) {
                    EXPECT_LE(v.toString().size(), s.uzunluk) << s.ad.toStdString();
                }
                b.append(metin);
            } else {
                b.append(notBaslik(metin));
            }
        }
        // A table with fixed columns only has neither offsets nor a count; the mask follows the
        // values directly.
        if (!yerler.empty()) {
            // A damaged row's length of its last variable value is negative (the catalogue's
            // rows are left whole, so that the file is damaged in its tables alone).
            const int son =
                m_secenek.eksiDegerBoyu && &t != &m_katalog ? yerler.back() - 2 : int(b.size());
            if (m_bicim.jet3) {
                jet3Yerleri(b, yerler, son, int(bosMaske.size()));
            } else {
                // Two bytes each: the end of the data, the starts from last to first, the count.
                // Values at 10 and 16 that end at 21 give 21, 16, 10, 2.
                ekle16(b, quint32(son));
                for (auto it = yerler.rbegin(); it != yerler.rend(); ++it)
                    ekle16(b, quint32(*it));
                ekle16(b, quint32(yerler.size()));
            }
        }
        b.append(bosMaske);
        return b;
    }

    // Jet 3's offsets, a byte each: the data's end, the offsets from the last, the jump table (an
    // entry for each further 256 bytes of the whole row, counted from its length: the first
    // offset past each step, 0xff where none is), the count.
    static void jet3Yerleri(QByteArray& b, std::vector<int> yerler, int son, int maske)
    {
        // The end joins the list as one more offset, so the jump table can point at it, and the
        // count at the bottom is one less than the list.
        yerler.push_back(son);
        // The row's final length for a given size of the jump table: data, offsets, table, count
        // byte and mask.
        const auto boy = [&](int atlama) {
            return int(b.size() + qsizetype(yerler.size())) + atlama + 1 + maske;
        };
        int atlama = 0;
        // The table is part of the length that decides its size, so it grows until the two agree.
        // A row of 512 bytes without it first asks for one entry, becomes 513 and then needs two.
        while ((boy(atlama) - 1) / 256 > atlama)
            ++atlama;
        // Only the low byte is kept; the jump table is what tells which 256-byte step an offset
        // belongs to.
        for (auto it = yerler.rbegin(); it != yerler.rend(); ++it)
            b.append(char(*it & 0xff));
        // Entries go from the highest step down, so the one for 256 lies next to the count. For
        // offsets 10 and 300 with the end at 320, that entry is 1, the index of 300.
        for (int j = atlama - 1; j >= 0; --j) {
            int ilk = 0xff;
            for (size_t i = 0; i < yerler.size() && ilk == 0xff; ++i) {
                if (yerler[i] >= 256 * (j + 1))
                    ilk = int(i);
            }
            b.append(char(ilk));
        }
        b.append(char(yerler.size() - 1));
    }

    // Gives the twelve bytes a memo or Ole value has in its row: length with a flag in the top
    // bits, pointer, zero. Up to the limit, counted in encoded bytes, the value follows them in
    // the row; a longer one leaves only the pointer.
    QByteArray notBaslik(const QByteArray& metin)
    {
        QByteArray b;
        if (metin.size() <= kSatirIciNotSiniri) {
            ekle32(b, quint32(metin.size()) | 0x80000000u);
            ekle32(b, 0);
            ekle32(b, 0);
            b.append(metin);
            return b;
        }
        // Each long value gets a page to itself, so its row number is 0.
        const int sayfa = m_sayfalar.yeni();
        VeriSayfasi uzun(m_bicim, m_sayfalar.sayfa[size_t(sayfa)], 0, true);
        // The value has to fit that one page: at most 4080 bytes in Jet 4 and 2036 in Jet 3.
        EXPECT_TRUE(uzun.sigar(int(metin.size()))) << "not bir sayfadan uzun";
        const int satirNo = uzun.ekle(metin);
        ekle32(b, quint32(metin.size()) | 0x40000000u);
        // Pointers hold the row in the low byte and the page above it: row 0 of page 7 is 0x700.
        ekle32(b, quint32(satirNo) | (quint32(sayfa) << 8));
        ekle32(b, 0);
        return b;
    }

    // Fills data pages in row order and never goes back to an earlier page with room left. A page
    // is opened only when a row needs it, so a table without rows has none.
    void satirlariYaz(TabloPlani& plan)
    {
        int sayfa = -1;
        std::unique_ptr<VeriSayfasi> veri;
        for (const QVariantList& degerler : plan.tablo->satirlar) {
            // The row is encoded before its page is chosen, because its size decides whether a new
            // page is needed. Its long values may take page numbers first, so a table's data pages
            // need not be consecutive.
            const QByteArray s = satir(*plan.tablo, degerler);
            EXPECT_LT(s.size(), m_bicim.sayfa - 16) << "satır bir sayfadan uzun";
            if (!veri || !veri->sigar(int(s.size()))) {
                sayfa = m_sayfalar.yeni();
                veri = std::make_unique<VeriSayfasi>(m_bicim, m_sayfalar.sayfa[size_t(sayfa)],
                                                     quint32(plan.tanimSayfasi), false);
                plan.veriSayfalari.push_back(sayfa);
            }
            veri->ekle(s);
        }
    }

    // The definition's header, column entries and names; where each lies differs between the
    // versions (Jet 3: a shorter header, entries of 18 bytes, names in the code page with a
    // length of one byte).
    QByteArray tanim(const TabloPlani& plan)
    {
        const JetTablosuYazimi& t = *plan.tablo;
        const bool j3 = m_bicim.jet3;
        QByteArray b(j3 ? 43 : 63, '\0');
        b[0] = 0x02;
        b[1] = 0x01;
        const int sutunSayisiYeri = j3 ? 25 : 45; // the table's type, its column counts before it
        koy32(b, j3 ? 12 : 16, quint32(t.satirlar.size()));
        b[sutunSayisiYeri - 5] = char(plan.sistem ? 0x53 : 0x4e);
        int degisken = 0;
        for (const JetSutunu& s : t.sutunlar)
            degisken += sabitMi(s.tur) ? 0 : 1;
        koy16(b, sutunSayisiYeri - 4, quint32(t.sutunlar.size()));
        koy16(b, sutunSayisiYeri - 2, quint32(degisken));
        koy16(b, sutunSayisiYeri, quint32(t.sutunlar.size()));
        const int haritaYeri = j3 ? 35 : 55;
        // The same packing as a long value's pointer, row in the low byte and page above; the
        // second pointer names the row after it.
        koy32(b, haritaYeri, quint32(plan.haritaSatiri) | (quint32(plan.haritaSayfasi) << 8));
        koy32(b, haritaYeri + 4,
              quint32(plan.haritaSatiri + 1) | (quint32(plan.haritaSayfasi) << 8));

        // Offsets in an entry: the number, the variable number, the number again, the text's
        // sort order, the flags, the fixed offset, the size.
        const int no = j3 ? 1 : 5, degiskenNo = j3 ? 3 : 7, no2 = j3 ? 5 : 9, sira = j3 ? 7 : 11;
        const int bayrak = j3 ? 13 : 15, sabit = j3 ? 14 : 21, boy = j3 ? 16 : 23;
        // Fixed offsets count from just after the row's column count and must add up as satir
        // writes the values. Yes/no adds nothing: a Uzun, an EvetHayir and a Tamsayi get 0, 4 and
        // 4.
        int sabitYer = 0;
        int sonrakiDegisken = 0;
        for (size_t i = 0; i < t.sutunlar.size(); ++i) {
            const JetSutunu& s = t.sutunlar[i];
            QByteArray c(j3 ? 18 : 25, '\0');
            c[0] = char(s.tur);
            koy16(c, no, quint32(i));
            koy16(c, no2, quint32(i));
            if (s.tur == JetTuru::Metin || s.tur == JetTuru::Not)
                koy16(c, sira, 0x041f);
            c[bayrak] = char((sabitMi(s.tur) ? 0x01 : 0x00) | 0x02);
            if (sabitMi(s.tur)) {
                koy16(c, sabit, quint32(sabitYer));
                sabitYer += sabitBoy(s.tur);
            } else {
                // Counts the variable columns alone, in the order in which satir collects their
                // offsets.
                koy16(c, degiskenNo, quint32(sonrakiDegisken++));
            }
            koy16(c, boy, quint32(sutunBoyu(s, j3)));
            b.append(c);
        }
        // The names follow all the entries, in column order. Their length is in bytes: "Ad" is 4
        // in Jet 4 and 2 in Jet 3.
        for (const JetSutunu& s : t.sutunlar) {
            const QByteArray ad = j3 ? cp1254(s.ad) : ucs2(s.ad);
            if (j3)
                b.append(char(ad.size()));
            else
                ekle16(b, quint32(ad.size()));
            b.append(ad);
        }
        ekle16(b, 0xffff);
        // Known only now that everything is appended; the first eight bytes, the page header, are
        // not counted.
        koy32(b, 8, quint32(b.size() - 8));
        return b;
    }

    // Copies the definition into its reserved page and as many further pages as it needs. A Jet 4
    // definition of 5000 bytes puts 4096 on the first page and 904 on the second.
    void tanimYaz(const TabloPlani& plan)
    {
        const QByteArray b = tanim(plan);
        const int sayfaBoyu = m_bicim.sayfa;

        // A definition longer than its page goes on in continuation pages, each with a header of
        // eight bytes (type, free space, the next page) and the following bytes after it; the
        // first page's header names the first of them.
        constexpr int kBaslik = 8;
        int sayfaNo = plan.tanimSayfasi;
        qsizetype yer = 0;
        for (bool ilk = true; yer < b.size(); ilk = false) {
            QByteArray& sayfa = m_sayfalar.sayfa[size_t(sayfaNo)];
            const int bas = ilk ? 0 : kBaslik;
            const qsizetype parca = std::min<qsizetype>(b.size() - yer, sayfaBoyu - bas);
            std::memcpy(sayfa.data() + bas, b.constData() + yer, size_t(parca));
            yer += parca;
            // Set after the copy, because on the first page the copied bytes include the header
            // and would overwrite these.
            sayfa[0] = 0x02;
            sayfa[1] = 0x01;
            if (m_bicim.jet3)
                std::memcpy(sayfa.data() + 2, "VC", 2);
            else
                koy16(sayfa, 2, quint32(std::max<qsizetype>(sayfaBoyu - bas - parca - kBaslik, 0)));
            // The next page is made only when bytes remain, so the last page keeps 0 as its link.
            if (yer < b.size()) {
                const int sonraki = m_sayfalar.yeni();
                koy32(m_sayfalar.sayfa[size_t(sayfaNo)], 4, quint32(sonraki));
                sayfaNo = sonraki;
            }
        }
    }

    JetDosyaSecenekleri m_secenek;
    Bicim m_bicim;
    Sayfalar m_sayfalar;
    // A member because a plan points at it and satir recognises the catalogue by its address.
    JetTablosuYazimi m_katalog;
};

} // namespace

// Days since 30 December 1899 with the time as a fraction. Before that day the fraction is taken
// away, so that it still counts forward from midnight: 1 January 1900 at 06:00 is 2.25, and 29
// December 1899 at 06:00 is -1.25.
double jetTarihi(const QDateTime& zaman)
{
    const qint64 gun = QDate(1899, 12, 30).daysTo(zaman.date());
    const double kesir = zaman.time().msecsSinceStartOfDay() / 86400000.0;
    return gun >= 0 ? double(gun) + kesir : double(gun) - kesir;
}

// Uses a new Yazici for each file, as one cannot be used twice. The jet3 option makes it produce a
// Jet 3 file despite the name.
QByteArray jet4Dosyasi(const std::vector<JetTablosuYazimi>& tablolar,
                       const JetDosyaSecenekleri& secenekler)
{
    return Yazici(secenekler).yaz(tablolar);
}

// Creates the missing folders and replaces an existing file. A failed ASSERT is recorded in the
// test but leaves only this function, so the caller carries on.
void jet4DosyasiYaz(const QString& yol, const std::vector<JetTablosuYazimi>& tablolar,
                    const JetDosyaSecenekleri& secenekler)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    const QByteArray veri = jet4Dosyasi(tablolar, secenekler);
    ASSERT_EQ(f.write(veri), veri.size());
}

} // namespace nuvri::test
