// The printing side of the document windows.
#include "core/documents/IzgaraBelgesi.h"

#include "core/lib/ProgressHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/report/RaporOnizleme.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>

namespace nuvri {

// Carries the ticked rows of a grid into reports. IzgaraBelgeIsleyicisi answers a report's calls:
// reportStart rewinds the reader, then fetchData moves it on and satiriDoldur fills the controls,
// for all ticked rows or for the one row in m_islemRow. IsaretliSatirlaraBas instead walks the
// ticked rows itself, lets the caller add pages to one collector and shows them together in one
// preview. Row and column numbers count from 1 as in the grid, while the model beneath counts from
// 0.
IsaretliSatirOkuyucu::IsaretliSatirOkuyucu(const grid::SpreadGrid& izgara)
    : m_model(izgara.table()->model()), m_kaynak(izgara.table()->model())
{
}

void IsaretliSatirOkuyucu::basaDon()
{
    m_kaynak.rewind();
}

bool IsaretliSatirOkuyucu::sonraki()
{
    while (m_kaynak.next())
        if (hamHucre(1) == QLatin1String("1"))
            return true;
    return false;
}

bool IsaretliSatirOkuyucu::satiraGit(int satir)
{
    // On from where the reader stands when the row lies ahead (the layouts go down the grid
    // row by row), else from the top.
    if (m_kaynak.currentRow() + 1 >= satir)
        m_kaynak.rewind();
    while (m_kaynak.next())
        if (m_kaynak.currentRow() + 1 == satir)
            return true;
    return false;
}

int IsaretliSatirOkuyucu::isaretliSayisi() const
{
    if (!m_model)
        return 0;
    int n = 0;
    // Reads the model directly and leaves the reader where it stands, so counting does not disturb
    // a run under way.
    for (int satir = 0; satir < m_model->rowCount(); ++satir)
        n += m_model->data(m_model->index(satir, 0)).toString() == QLatin1String("1");
    return n;
}

QString IsaretliSatirOkuyucu::hamHucre(int sutun) const
{
    const int satir = m_kaynak.currentRow();
    // A reader that stands on no row, or a column outside the grid, gives an empty text, which
    // never counts as a tick.
    if (!m_model || satir < 0 || satir >= m_model->rowCount() || sutun < 1 || sutun > m_model->columnCount())
        return {};
    return m_model->data(m_model->index(satir, sutun - 1)).toString();
}

IzgaraBelgeIsleyicisi::IzgaraBelgeIsleyicisi(const grid::SpreadGrid& izgara) : m_okuyucu(izgara) {}

// The same handler can run again, so everything a run leaves behind is reset: without clearing
// m_islemRowVerildi a second run for a single row would end at once, and the kept students would
// be those of the earlier run.
void IzgaraBelgeIsleyicisi::reportStart(report::Report&)
{
    m_okuyucu.basaDon();
    m_islemRowVerildi = false;
    m_ogrenciler.yeniCalisma();
}

// An index shared by the whole print comes first. Without one, a single-row run gets null and its
// callers query directly, which spares reading every student for one page; a run over the ticked
// rows uses the handler's own index.
const BelgeOgrencisiDizini* IzgaraBelgeIsleyicisi::ogrenciDizini()
{
    if (m_baskininOgrencileri)
        return &m_baskininOgrencileri->dizin();
    if (m_islemRow > 0)
        return nullptr;
    return &m_ogrenciler.dizin();
}

BelgeOgrencisi IzgaraBelgeIsleyicisi::belgeOgrencisi(const QString& numara, const QString& adi,
                                                     const QString& soyadi)
{
    const BelgeOgrencisiDizini* dizin = ogrenciDizini();
    return dizin ? dizin->bul(numara, adi, soyadi) : BelgeOgrencisiBul(numara, adi, soyadi);
}

BelgeOgrencisi IzgaraBelgeIsleyicisi::belgeOgrencisi(const QString& numara)
{
    const BelgeOgrencisiDizini* dizin = ogrenciDizini();
    return dizin ? dizin->bul(numara) : BelgeOgrencisiBul(numara);
}

int IzgaraBelgeIsleyicisi::recordCount(report::Report&)
{
    return m_islemRow > 0 ? 1 : m_okuyucu.isaretliSayisi();
}

bool IzgaraBelgeIsleyicisi::fetchData(report::Report& rapor)
{
    // True means no more data, false that a row was filled. A single row is given once, ticked or
    // not, and a row number beyond the grid gives an empty run. recordCount makes the same choice
    // by m_islemRow, and the two must stay in step.
    if (m_islemRow > 0) {
        if (m_islemRowVerildi || !m_okuyucu.satiraGit(m_islemRow))
            return true;
        m_islemRowVerildi = true;
    } else if (!m_okuyucu.sonraki()) {
        return true;
    }
    satiriDoldur(rapor, m_okuyucu);
    return false;
}

void BelgeAlaniYaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    // A layout without this control is passed over, so one handler can serve layouts that differ
    // in their fields.
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

void BelgeResmiYaz(report::Report& rapor, const QString& ad, const QString& yol)
{
    report::Control* c = rapor.control(ad);
    if (!c)
        return;
    // Cleared first, so that an empty path or a missing file does not leave the previous row's
    // picture on this page.
    c->clearImage();
    if (!yol.isEmpty() && QFileInfo(yol).isFile())
        c->setImageFile(yol);
}

void BelgeyiOnizle(const QString& klasor, const QString& ad, report::ReportHandler& isleyici,
                   const QString& disaAktarmaAdi, QWidget* ust)
{
    try {
        report::Report rapor(GomuluRaporDuzeni(klasor, ad), &isleyici);
        // Inside the try as well, so that a database error the handler raises while the preview
        // fetches its rows is also told to the user.
        RaporuOnizle(rapor, &isleyici, disaAktarmaAdi, ust);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Belge hazırlanırken veritabanı okunamadı.\n") +
                           hata.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
}

bool IsaretliSatirlaraBas(
    const grid::SpreadGrid& izgara, int numaraSutunu,
    const std::function<void(int satir, report::Collector& toplayici)>& ogrenciSayfalari,
    const BaskiGostergesi& gosterge, QWidget* ust)
{
    return IsaretliSatirlaraBas(izgara, numaraSutunu, {}, ogrenciSayfalari, gosterge, ust);
}

bool IsaretliSatirlaraBas(
    const grid::SpreadGrid& izgara, int numaraSutunu, const std::function<void()>& ortakSayfalar,
    const std::function<void(int satir, report::Collector& toplayici)>& ogrenciSayfalari,
    const BaskiGostergesi& gosterge, QWidget* ust)
{
    // Collected before any page is made, because the progress needs the total, and ticks changed
    // during the run then have no effect on it.
    QList<int> satirlar;
    for (int satir = 1; satir <= izgara.maxRows(); ++satir)
        if (izgara.text(satir, 1) == QLatin1String("1"))
            satirlar << satir;
    if (satirlar.isEmpty())
        return false;

    report::Collector toplayici = AR_BosListe();
    // The progress is put back however the print ends (a database error half-way included); the
    // frame shows the finished print behind its preview.
    std::unique_ptr<UzunIslem> islem;
    {
        if (gosterge.cerceve)
            islem = std::make_unique<UzunIslem>(UzunIslem::Cerceve{gosterge.cerceve, gosterge.cubuk,
                                                                   gosterge.durum, gosterge.iptal},
                                                static_cast<int>(satirlar.size()));
        else
            islem = std::make_unique<UzunIslem>(QStringLiteral("Belgeler hazırlanıyor..."),
                                                static_cast<int>(satirlar.size()));
        // Runs once, ahead of the first student; with no ticked row the function has already
        // returned and it does not run.
        if (ortakSayfalar)
            ortakSayfalar();
        for (qsizetype k = 0; k < satirlar.size(); ++k) {
            const int satir = satirlar.at(k);
            // Counts the ticked rows, not the grid's: rows 2, 5 and 9 are steps 1, 2 and 3 of 3. A
            // false answer drops the pages collected so far without showing them, and the caller
            // gets the same false as for a grid without ticks.
            if (!islem->adim(static_cast<int>(k + 1), izgara.text(satir, numaraSutunu).trimmed()))
                return false;
            ogrenciSayfalari(satir, toplayici);
        }
    }
    islem->bitir();
    AR_BosListeGoster(toplayici, ust);
    return true;
}

report::Document BaskiDuzenleri::calistir(const QString& ad, report::ReportHandler* isleyici)
{
    auto it = m_duzenler.find(ad);
    // Each layout is loaded once per name. If loading throws, nothing is stored and the next call
    // tries again; the error goes to the caller, unlike in BelgeyiOnizle.
    if (it == m_duzenler.end())
        it = m_duzenler.emplace(ad, GomuluRaporDuzeni(m_klasor, ad)).first;
    // The report works on a clone, so the kept layout stays as loaded for the next student.
    report::Report rapor(it->second.clone(), isleyici);
    return rapor.run();
}

} // namespace nuvri
