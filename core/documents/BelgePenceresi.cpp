// The frame of the document windows.
#include "core/documents/BelgePenceresi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QPointer>

#include <optional>

namespace nuvri {

// Builds the shared controls of the document windows and ties the open databases to the window's
// life: ac() opens them after placing the window, and reject() closes them once. The grid fills
// run their reads through oku(), which turns a db::Error into a message box and a false result.
// Other exceptions, such as the std::invalid_argument of OgrencileriOku, still reach the caller.
// The date box filter at the end stands outside the class and acts only on Enter in its box.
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
        // Set before the steps run, so that a reject() called from within cikisAdimlari() does not
        // start them again; a repeated call goes straight to QDialog::reject(). The window's own
        // steps come before the close because they may still need the databases.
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
    // A factor on the font's own size: 10 points with the default 1.3 become 13.
    yazi.setPointSizeF(yazi.pointSizeF() * oran);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setWordWrap(true);
    return baslik;
}

QPushButton* BelgePenceresi::dugme(const QString& ad, const QString& baslik)
{
    return DugmeOlustur(this, baslik, ad);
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
    // The texts are copied into the lambda because the argument may be a temporary, as a default
    // argument can be. The grid is held by reference and must live as long as the button can be
    // clicked.
    connect(d, &QPushButton::clicked, this,
            [&izgara, d, metinler] { TumunuIsaretleDegistir(izgara, *d, metinler); });
    return d;
}

QCheckBox* BelgePenceresi::ayrilanSecenegi(const QString& baslik)
{
    auto* k = new QCheckBox(baslik, this);
    k->setObjectName(QStringLiteral("Chk_Ayrilan"));
    return k;
}

QLineEdit* BelgePenceresi::tarihKutusu(const QString& ad)
{
    auto* k = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), this);
    k->setObjectName(ad);
    k->setMaxLength(10);
    // Measured on eleven characters, one more than the ten the box accepts, so a full date fits
    // with room to spare.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    return k;
}

BaskiGostergesi BelgePenceresi::baskiGostergesi(const QString& baslik, const QString& ad)
{
    auto* cerceve = new QGroupBox(baslik, this);
    cerceve->setObjectName(ad);
    auto* cubuk = new QLabel(cerceve);
    cubuk->setObjectName(QStringLiteral("PicStatus"));
    cubuk->setMinimumSize(260, 22);
    cubuk->setFrameShape(QFrame::Panel);
    cubuk->setFrameShadow(QFrame::Sunken);
    auto* durum = new QLabel(cerceve);
    durum->setObjectName(QStringLiteral("LBL_OGRENCI"));
    QPushButton* iptal =
        DugmeOlustur(cerceve, QStringLiteral("İptal"), QStringLiteral("CMD_IPTAL"));
    auto* duzen = new QVBoxLayout(cerceve);
    duzen->addWidget(cubuk);
    duzen->addWidget(durum);
    duzen->addWidget(iptal, 0, Qt::AlignCenter);
    // The frame is not put into a layout here. It paints its own background so that controls
    // beneath it do not show through once the caller shows it. The returned pointers all belong to
    // the frame and die with it.
    cerceve->setAutoFillBackground(true);
    cerceve->hide();
    return {cerceve, cubuk, durum, iptal};
}

bool BelgePenceresi::oku(const std::function<void()>& okuma)
{
    try {
        okuma();
        return true;
    } catch (const db::Error& hata) {
        okumaHatasi(hata);
        return false;
    }
}

void BelgePenceresi::okumaHatasi(const db::Error& hata)
{
    ui::messageBox(QStringLiteral("Bilgiler veritabanından okunamadı.\n") + hata.message(),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

void BelgePenceresi::isaretIzgarasiniDoldur(grid::SpreadGrid& izgara,
                                            const std::function<QStringList()>& anahtarlar,
                                            int anahtarSutunu)
{
    // Emptied before the read, so that a failed read leaves an empty grid and not the keys of an
    // earlier fill.
    izgara.setMaxRows(0);
    oku([&] { IsaretIzgarasiDoldur(izgara, anahtarlar(), anahtarSutunu); });
}

void BelgePenceresi::ogrencileriListele(
    grid::SpreadGrid& izgara, const OgrenciSorgusu& sorgu,
    const std::function<QStringList(const db::Recordset&)>& hucreler, bool kumSaati)
{
    // The optional builds the hourglass only when asked for, yet keeps it until the function
    // returns, which includes the time an error message of oku() is on screen.
    std::optional<ui::BusyCursor> bekle;
    if (kumSaati)
        bekle.emplace();
    izgara.setMaxRows(0);
    oku([&] {
        OgrencileriOku(sorgu, [&](const db::Recordset& rs) { SatirEkle(izgara, hucreler(rs)); });
    });
}

namespace {

class TarihEnterSuzgeci : public QObject {
public:
    TarihEnterSuzgeci(QLineEdit* kutu, QWidget* sonraki, TarihEnter mod)
        : QObject(kutu), m_kutu(kutu), m_sonraki(sonraki), m_mod(mod)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning false passes the event on; returning true swallows it, which keeps Enter from
        // also reaching the dialog and pressing its default button.
        if (o != m_kutu || e->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
            return false;
        const QString metin = m_kutu->text().trimmed();
        // The windows that leave a valid date alone take only the dotted form as one, so that
        // eight typed digits are still written out.
        const bool gecerli = m_mod == TarihEnter::YalnizGecersizde
                                 ? metin.size() == 10 && TarihGecerliMi(metin)
                                 : TarihGecerliMi(metin);
        // With YalnizGecersizde, "01022024" has eight characters and so counts as not valid: it is
        // rewritten and the focus moves on. "01.02.2024", being valid, leaves text and focus alone
        // in that mode. A text TarihDuzenle gives nothing for stays as typed, and the focus moves
        // all the same.
        if (!gecerli) {
            const QString duzgun = TarihDuzenle(metin);
            if (!duzgun.isEmpty())
                m_kutu->setText(duzgun);
        } else if (m_mod == TarihEnter::YalnizGecersizde) {
            return true;
        }
        if (m_sonraki)
            m_sonraki->setFocus();
        return true;
    }

private:
    QLineEdit* m_kutu;
    // A QPointer, since the next control is not owned here and may be destroyed before the box.
    QPointer<QWidget> m_sonraki;
    TarihEnter m_mod;
};

} // namespace

void TarihKutusuEnter(QLineEdit* kutu, QWidget* sonraki, TarihEnter mod)
{
    // The filter is a child of the box and goes with it. After a second call for the same box only
    // the newer filter sees Enter, as Qt asks the last installed filter first and this one
    // swallows the key.
    kutu->installEventFilter(new TarihEnterSuzgeci(kutu, sonraki, mod));
}

} // namespace nuvri
