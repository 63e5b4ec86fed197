// The frame of the document windows.
#include "core/documents/BelgePenceresi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace nuvri {

BelgePenceresi::BelgePenceresi(const QString& ad, QWidget* ust) : QDialog(ust)
{
    setObjectName(ad);
    setWindowTitle(QCoreApplication::applicationName());
}

void BelgePenceresi::ac()
{
    FormuOrtala(this);
    VeritabaniAc();
}

void BelgePenceresi::reject()
{
    if (!m_kapandi) {
        m_kapandi = true;
        cikisAdimlari();
        VeritabaniKapat();
    }
    QDialog::reject();
}

QLabel* BelgePenceresi::baslikEtiketi(const QString& metin, double oran)
{
    auto* baslik = new QLabel(metin, this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * oran);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setWordWrap(true);
    return baslik;
}

QPushButton* BelgePenceresi::dugme(const QString& ad, const QString& baslik)
{
    auto* d = new QPushButton(baslik, this);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    return d;
}

QPushButton* BelgePenceresi::cikisDugmesi(const QString& ad)
{
    QPushButton* d = dugme(ad, QStringLiteral("Ç&ıkış (Esc)"));
    connect(d, &QPushButton::clicked, this, &BelgePenceresi::reject);
    return d;
}

QPushButton* BelgePenceresi::isaretDugmesi(grid::SpreadGrid& izgara, const QString& ad,
                                           const QString& baslik,
                                           const IsaretDugmesiMetinleri& metinler)
{
    QPushButton* d = dugme(ad, baslik);
    connect(d, &QPushButton::clicked, this,
            [&izgara, d, metinler] { TumunuIsaretleDegistir(izgara, *d, metinler); });
    return d;
}

bool BelgePenceresi::oku(const std::function<void()>& okuma)
{
    try {
        okuma();
        return true;
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Bilgiler veritabanından okunamadı.\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
        return false;
    }
}

void BelgePenceresi::isaretIzgarasiniDoldur(grid::SpreadGrid& izgara,
                                            const std::function<QStringList()>& anahtarlar,
                                            int anahtarSutunu)
{
    izgara.setMaxRows(0);
    oku([&] { IsaretIzgarasiDoldur(izgara, anahtarlar(), anahtarSutunu); });
}

void BelgePenceresi::ogrencileriListele(
    grid::SpreadGrid& izgara, const OgrenciSorgusu& sorgu,
    const std::function<QStringList(const db::Recordset&)>& hucreler, bool kumSaati)
{
    std::optional<ui::BusyCursor> bekle;
    if (kumSaati)
        bekle.emplace();
    izgara.setMaxRows(0);
    oku([&] {
        OgrencileriOku(sorgu, [&](const db::Recordset& rs) { SatirEkle(izgara, hucreler(rs)); });
    });
}

} // namespace nuvri
