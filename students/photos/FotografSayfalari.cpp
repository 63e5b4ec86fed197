// The photo sheets' arithmetic and printing.
#include "students/photos/FotografSayfalari.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

#include <QFileInfo>

#include <algorithm>

namespace nuvri {

namespace {
// Reads copy counts from cell text, works out which entries of the photo list a preview page
// shows, and feeds the print layout one detail cell per fetchData call. FotoSayfalari holds a
// total, N and the current page, no photos; the handler walks the grid by itself.
constexpr int kSayfadakiBant = 8;
}

int AdetDegeri(const QString& metin)
{
    const QString t = metin.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
        ++i;
    bool tamam = false;
    // Nine digits at most, so toInt cannot overflow: "1234567890" gives 123456789, "12 adet" gives
    // 12, and "-3" or an empty cell gives 0.
    const int adet = t.left(std::min<qsizetype>(i, 9)).toInt(&tamam);
    return tamam ? adet : 0;
}

int KenardakiFoto(int sayfadaki)
{
    return sayfadaki == 64 ? 8 : sayfadaki == 36 ? 6 : 4;
}

int FotoSayfalari::sayfaSayisi() const
{
    return m_toplam <= 0 ? 0 : (m_toplam + sayfaBasina() - 1) / sayfaBasina();
}

SayfaAraligi FotoSayfalari::ilk()
{
    m_sayfa = 1;
    return {1, std::min(m_toplam, sayfaBasina())};
}

std::optional<SayfaAraligi> FotoSayfalari::onceki()
{
    if (m_sayfa <= 1)
        return std::nullopt;
    --m_sayfa;
    return SayfaAraligi{(m_sayfa - 1) * sayfaBasina() + 1, std::min(m_toplam, m_sayfa * sayfaBasina())};
}

std::optional<SayfaAraligi> FotoSayfalari::sonraki()
{
    if (m_toplam <= m_sayfa * sayfaBasina())
        return std::nullopt;
    const SayfaAraligi a{m_sayfa * sayfaBasina() + 1, std::min(m_toplam, (m_sayfa + 1) * sayfaBasina())};
    ++m_sayfa;
    return a;
}

SayfaAraligi FotoSayfalari::son()
{
    // With 40 entries at 16 a page the rest is 8 and page 3 shows 33 to 40; with 32 the rest 0
    // becomes 16 and page 2 shows 17 to 32.
    int kalan = m_toplam % sayfaBasina();
    if (kalan == 0)
        kalan = sayfaBasina();
    m_sayfa = std::max(1, sayfaSayisi());
    return {std::max(1, m_toplam - kalan + 1), m_toplam};
}

FotografBasimiIsleyicisi::FotografBasimiIsleyicisi(const grid::SpreadGrid& izgara, int n,
                                                   std::function<QString(int)> fotoYolu, QString disaAktarmaAdi)
    : m_izgara(izgara), m_n(n), m_fotoYolu(std::move(fotoYolu)), m_disaAktarmaAdi(std::move(disaAktarmaAdi))
{
}

void FotografBasimiIsleyicisi::initialize(report::Report& rapor)
{
    rapor.layout().detail().setColumnCount(m_n);
    m_satir = 0;
    m_kalanKopya = 0;
}

bool FotografBasimiIsleyicisi::fetchData(report::Report& rapor)
{
    report::Control* resim = rapor.control(QStringLiteral("Image1"));
    const auto bosHucre = [&] {
        if (resim)
            resim->clearImage();
        --m_bosHucre;
        return false;
    };
    if (m_bosHucre > 0)
        return bosHucre();
    while (m_kalanKopya <= 0) {
        ++m_satir;
        if (m_satir > m_izgara.maxRows())
            return true;
        const int adet = AdetDegeri(m_izgara.text(m_satir, 5));
        if (adet < 1)
            continue;
        m_yol = m_fotoYolu(m_satir);
        if (m_yol.isEmpty() || !QFileInfo(m_yol).isFile())
            continue;
        m_kalanKopya = adet;
    }
    // The next copy is already found here, so a full last page gets no blanks after it. The gap is
    // 4 × 8 - 16 = 16 cells for N = 4, 12 for N = 6 and none for N = 8; the waiting copy is
    // counted down when its own cell prints.
    if (m_sayfadakiFoto == m_n * m_n) {
        m_sayfadakiFoto = 0;
        m_bosHucre = m_n * kSayfadakiBant - m_n * m_n;
        if (m_bosHucre > 0)
            return bosHucre();
    }
    if (resim) {
        resim->clearImage();
        resim->setImageFile(m_yol);
    }
    --m_kalanKopya;
    ++m_sayfadakiFoto;
    return false;
}

}  // namespace nuvri
