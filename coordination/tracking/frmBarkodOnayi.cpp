// The barcode approval window of returned forms.
#include "coordination/tracking/frmBarkodOnayi.h"

#include "coordination/tracking/EvrakTakibi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Takes a scanned form code and shows on the same window what became of it. The constructor builds
// the controls, opens the database and puts the cursor in the code box; from then on BarkodDegisti
// is the working part, run by the box's textChanged signal. It passes a complete code with the
// chosen delivery date to BarkodOnayla, then fills the result labels and has sonucGoster paint the
// banner. A failed call, an unknown code and an approved form each leave their own picture. The
// database opened by the constructor is closed in reject.
QLabel* sonucEtiketi(QWidget* ust, const QString& ad)
{
    auto* l = new QLabel(ust);
    l->setObjectName(ad);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(380);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

frmBarkodOnayi::frmBarkodOnayi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBarkodOnayi"));
    setWindowTitle(QStringLiteral("Görev Formları Barkod Onayı"));

    auto* baslik = new QLabel(QStringLiteral("Günlük Görev Formu Barkod Onayı"), this);
    baslik->setObjectName(QStringLiteral("lbBaslik"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.3);
    baslik->setFont(kalin);
    baslik->setAlignment(Qt::AlignCenter);

    m_barkod = KutuOlustur(this, QStringLiteral("txtBarkodNo"), 20);
    QFont buyuk = m_barkod->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.4);
    m_barkod->setFont(buyuk);
    m_teslim = new QDateEdit(QDate::currentDate(), this);
    m_teslim->setObjectName(QStringLiteral("TXT_TESLIM_TARIH"));
    m_teslim->setCalendarPopup(true);
    m_teslim->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    auto* girisler = new QFormLayout;
    girisler->addRow(QStringLiteral("Barkod Numarası :"), m_barkod);
    girisler->addRow(QStringLiteral("Okula Teslim Tarihi "), m_teslim);

    m_kod = sonucEtiketi(this, QStringLiteral("lbBarkodNo"));
    m_ogretmen = sonucEtiketi(this, QStringLiteral("lbOgretmen"));
    m_isletme = sonucEtiketi(this, QStringLiteral("lbIsletme"));
    m_tarih = sonucEtiketi(this, QStringLiteral("lbTarih"));
    m_belgeTuru = sonucEtiketi(this, QStringLiteral("lbBelgeTuru"));
    auto* cerceve = new QGroupBox(QStringLiteral("Barkod Sonuç Bilgileri"), this);
    auto* sonuclar = new QFormLayout(cerceve);
    sonuclar->addRow(QStringLiteral("Barkod  Kodu "), m_kod);
    sonuclar->addRow(QStringLiteral("Koordinatör Öğretmen "), m_ogretmen);
    sonuclar->addRow(QStringLiteral("İşletme adı "), m_isletme);
    sonuclar->addRow(QStringLiteral("İşletmeye Gidiş Tarihi "), m_tarih);
    sonuclar->addRow(QStringLiteral("Belge Türü "), m_belgeTuru);

    m_sonuc = new QLabel(this);
    m_sonuc->setObjectName(QStringLiteral("lbBarkodSonuc"));
    m_sonuc->setAlignment(Qt::AlignCenter);
    m_sonuc->setMinimumHeight(44);
    m_sonuc->setFont(kalin);
    // A label paints its palette's Window colour only with this on; without it the colours set in
    // sonucGoster would not show as a background.
    m_sonuc->setAutoFillBackground(true);

    m_cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("cmdCikis"));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(girisler);
    duzen->addWidget(cerceve);
    duzen->addWidget(m_sonuc);
    duzen->addLayout(alt);

    connect(m_barkod, &QLineEdit::textChanged, this, [this](const QString& metin) { BarkodDegisti(metin); });
    connect(m_cikis, &QPushButton::clicked, this, [this] { reject(); });

    FormuOrtala(this);
    // Opened for the whole life of the window, as each scan uses ogrenciDb(); reject holds the
    // matching close.
    VeritabaniAc();
    // A keyboard-wedge scanner types into whatever has the focus, so the code box must have it
    // from the start.
    m_barkod->setFocus();
}

void frmBarkodOnayi::sonucGoster(const QString& metin, const QColor& zemin, const QColor& yazi)
{
    QPalette p = m_sonuc->palette();
    p.setColor(QPalette::Window, zemin);
    p.setColor(QPalette::WindowText, yazi);
    m_sonuc->setPalette(p);
    m_sonuc->setText(metin);
}

void frmBarkodOnayi::BarkodDegisti(const QString& metin)
{
    const QString kod = metin.trimmed();
    // Runs for each typed character: nine characters wait, the tenth starts the approval. The
    // clear() below changes the text too and calls this method again with an empty text, which
    // ends here.
    if (kod.size() != 10)
        return;
    // The box is emptied first, so that the next scan starts on an empty box whatever happens.
    m_barkod->clear();
    if (!YazmaHakkiKontrol())
        return;
    // The result has two levels: an empty `onay` means the change failed, while a filled one with
    // no `evrak` means it ran but found no form for the code.
    const auto onay = BekleyerekDegistir(QStringLiteral("Form okula teslim edildi olarak işaretlenemedi."),
                                         [&] { return BarkodOnayla(ogrenciDb(), kod, m_teslim->date()); });
    if (!onay) {
        // No outcome of an earlier scan stays in view after a failed one.
        for (QLabel* l : {m_kod, m_ogretmen, m_isletme, m_tarih, m_belgeTuru})
            l->clear();
        // An empty text in the window's own colours makes the banner blend into the background.
        sonucGoster(QString(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
        return;
    }
    m_kod->setText(kod);
    if (!onay->evrak) {
        // m_kod is left out here, so the clerk can still read which code was not found.
        for (QLabel* l : {m_ogretmen, m_isletme, m_tarih, m_belgeTuru})
            l->clear();
        sonucGoster(QStringLiteral("GÜNLÜK GÖREV FORMU KAYDI BULUNAMADI"), BulunamadiZemini(), Qt::white);
        return;
    }
    const EvrakKaydi& e = *onay->evrak;
    m_ogretmen->setText(e.ogretmenMetni());
    m_isletme->setText(e.isletme);
    m_tarih->setText(EvrakTarihMetni(e));
    m_belgeTuru->setText(e.belgeAdi);
    sonucGoster(QStringLiteral("FORM OKULA GERİ TESLİM EDİLDİ"), OnayZemini(), Qt::black);
}

// The exit button and Esc both end here, so the database is closed before the dialog goes away.
void frmBarkodOnayi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
