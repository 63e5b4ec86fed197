// Shared pieces of the settings' record windows.
#include "settings/definitions/KayitOrtak.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace nuvri {

QString YazmaHakkiYokMetni()
{
    return QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
}

bool YazmaHakkiKontrol()
{
    if (oturum().gYazmaHakki)
        return true;
    ui::messageBox(YazmaHakkiYokMetni(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Uyarı"));
    return false;
}

QString UygulamaBasligi()
{
    const QString ad = QCoreApplication::applicationName();
    return ad.isEmpty() ? QStringLiteral("Nuvri") : ad;
}

ui::Answer KayitSorusu()
{
    return ui::messageBox(QStringLiteral("Bilgileriniz kayıt edilsin mi?"), ui::Buttons::YesNoCancel,
                          ui::Icon::Question, UygulamaBasligi());
}

void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata)
{
    ui::messageBox(neYapilamadi + QStringLiteral("\n") + hata.message() +
                       QStringLiteral("\nBilgilerde hiçbir değişiklik yapılmadı."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
}

QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan)
{
    // Table and column names come from the program's own tables, never from the user.
    QStringList adlar;
    for (const QVariantList& satir :
         db.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(alan, tablo)))
        adlar << NullTrim(satir.value(0));
    return adlar;
}

void IzgarayiKilitle(grid::SpreadGrid& izgara)
{
    for (int c = 1; c <= izgara.maxCols(); ++c)
        izgara.setLocked(-1, c, true);
}

void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar)
{
    izgara.setMaxCols(static_cast<int>(basliklar.size()));
    for (int c = 1; c <= basliklar.size(); ++c)
        izgara.setText(0, c, basliklar.at(c - 1));
}

grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    IzgaraBasliklari(*g, basliklar);
    g->setMaxRows(0);
    IzgarayiKilitle(*g);
    g->applyLightColours();
    return g;
}

QTabBar* HarfSekmeleri(QWidget* ust, const QStringList& basliklar)
{
    auto* sekmeler = new QTabBar(ust);
    sekmeler->setObjectName(QStringLiteral("TabStrip1"));
    for (const QString& harf : basliklar)
        sekmeler->addTab(harf);
    sekmeler->setExpanding(false);
    sekmeler->setUsesScrollButtons(true);
    return sekmeler;
}

void PaneliGoster(QWidget* panel, int solTwip, int ustTwip)
{
    // 15 twips to the pixel of a 96-dpi screen, the measure the panels were placed in.
    panel->move(solTwip / 15, ustTwip / 15);
    panel->adjustSize();
    panel->raise();
    panel->show();
}

bool PaneliAcKapa(QWidget* panel, int solTwip, int ustTwip)
{
    if (panel->isVisible()) {
        panel->hide();
        return false;
    }
    PaneliGoster(panel, solTwip, ustTwip);
    return true;
}

int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon)
{
    const QString aranan = TurkceBuyukHarf(metin.trimmed());
    for (int r = 1; r <= izgara.maxRows(); ++r)
        if (TurkceBuyukHarf(izgara.text(r, kolon).trimmed()) == aranan)
            return r;
    return 0;
}

int AktifSatir(const grid::SpreadGrid& izgara)
{
    const int satir = izgara.activeRow();
    return satir >= 1 && satir <= izgara.maxRows() ? satir : 0;
}

void AktifSatiraYaz(grid::SpreadGrid& izgara, const QStringList& metinler)
{
    if (const int satir = AktifSatir(izgara))
        for (int c = 1; c <= metinler.size(); ++c)
            izgara.setText(satir, c, metinler.at(c - 1));
}

void AktifSatiriSil(grid::SpreadGrid& izgara)
{
    if (const int satir = AktifSatir(izgara))
        izgara.deleteRows(satir);
}

int IzgarayaSatirEkle(grid::SpreadGrid& izgara)
{
    const int satir = izgara.maxRows() + 1;
    izgara.setMaxRows(satir);
    izgara.goToCell(satir, 1);
    return satir;
}

bool DegisiklikSorusu(QString& degisiklik, const std::function<void()>& kaydet, QWidget* odak)
{
    if (degisiklik.isEmpty())
        return true;
    switch (KayitSorusu()) {
    case ui::Answer::Yes:
        kaydet();
        degisiklik.clear();
        return true;
    case ui::Answer::No:
        degisiklik.clear();
        return true;
    default:
        odak->setFocus();
        return false;
    }
}

QPushButton* DugmeOlustur(QWidget* ust, const QString& baslik, const QString& ad)
{
    auto* b = new QPushButton(baslik, ust);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
}

namespace {

// A focused button ignores Enter without default-button behaviour; the key then reaches the
// window, where this presses the button.
class EnterDugmeSuzgeci : public QObject {
public:
    explicit EnterDugmeSuzgeci(QWidget* pencere) : QObject(pencere), m_pencere(pencere) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pencere && event->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(event)->key();
            auto* dugme = qobject_cast<QPushButton*>(m_pencere->focusWidget());
            if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && dugme && dugme->isEnabled()) {
                dugme->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_pencere;
};

}  // namespace

void EnterOdaktakiDugmeyeBasar(QWidget* pencere)
{
    pencere->installEventFilter(new EnterDugmeSuzgeci(pencere));
}

QLineEdit* KutuOlustur(QWidget* ust, const QString& ad, int uzunluk)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    if (uzunluk > 0)
        k->setMaxLength(uzunluk);
    return k;
}

void BosSahaUyarisi(QLineEdit* saha, const QString& mesaj)
{
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::None, UygulamaBasligi());
    saha->clear();
    saha->setFocus();
}

void KayitListesiSecimi::bagla(grid::SpreadGrid& izgara, std::function<bool()> sor, std::function<void()> goster)
{
    m_tablo = izgara.table();
    m_sor = std::move(sor);
    m_goster = std::move(goster);
    connect(izgara.table(), &QTableWidget::cellClicked, this, [this] {
        if (m_sor())
            m_goster();
    });
    m_tablo->installEventFilter(this);
}

bool KayitListesiSecimi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tablo) {
        if (event->type() == QEvent::FocusIn && !m_sor())
            return true;
        if (event->type() == QEvent::KeyRelease)
            m_goster();
    }
    return QObject::eventFilter(watched, event);
}

bool DegistirmePaneli::acKapa(const QStringList& degerler, int solTwip, int ustTwip) const
{
    if (kutu->isVisible()) {
        kutu->hide();
        return false;
    }
    for (const QList<QLineEdit*>& kutular : {eski, yeni})
        for (int i = 0; i < kutular.size(); ++i)
            kutular.at(i)->setText(degerler.value(i));
    PaneliGoster(kutu, solTwip, ustTwip);
    yeni.first()->setFocus();
    return true;
}

bool DegistirmePaneli::sonucuBildir(DegistirmeSonucu sonuc, const QString& zatenKayitli) const
{
    switch (sonuc) {
    case DegistirmeSonucu::YeniAdBos:
        BosSahaUyarisi(yeni.at(0), QStringLiteral("Kod Sahası Boş Geçilemez!"));
        return false;
    case DegistirmeSonucu::YeniAciklamaBos:
        BosSahaUyarisi(yeni.last(), QStringLiteral("Açıklama Sahası Boş Geçilemez!"));
        return false;
    case DegistirmeSonucu::YeniAdVar:
        ui::messageBox(zatenKayitli, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        yeni.at(0)->setFocus();
        return false;
    case DegistirmeSonucu::Tamam:
        break;
    }
    kutu->hide();
    return true;
}

DegistirmePaneli DegistirmePaneliKur(QWidget* pencere, const QString& baslik, const QString& iptalAdi,
                                     const QList<DegistirmeAlani>& alanlar)
{
    DegistirmePaneli p;
    p.kutu = new QGroupBox(baslik, pencere);
    p.kutu->setObjectName(QStringLiteral("Frame14"));
    p.kutu->setAutoFillBackground(true);
    for (const DegistirmeAlani& a : alanlar) {
        QLineEdit* eski = KutuOlustur(p.kutu, a.eskiAd, a.eskiUzunluk);
        eski->setReadOnly(true);
        p.eski << eski;
    }
    for (const DegistirmeAlani& a : alanlar)
        p.yeni << KutuOlustur(p.kutu, a.yeniAd, a.yeniUzunluk);
    p.tamam = DugmeOlustur(p.kutu, QStringLiteral("&Tamam"), QStringLiteral("Command11"));
    p.iptal = DugmeOlustur(p.kutu, QStringLiteral("&İptal"), iptalAdi);

    auto* d = new QGridLayout(p.kutu);
    const int n = static_cast<int>(alanlar.size());
    for (int i = 0; i < n; ++i) {
        d->addWidget(new QLabel(alanlar.at(i).eskiEtiket, p.kutu), i, 0);
        d->addWidget(p.eski.at(i), i, 1);
    }
    for (int i = 0; i < n; ++i) {
        d->addWidget(new QLabel(alanlar.at(i).yeniEtiket, p.kutu), n + i, 0);
        d->addWidget(p.yeni.at(i), n + i, 1);
    }
    d->addWidget(p.tamam, 2 * n, 0);
    d->addWidget(p.iptal, 2 * n, 1);
    p.kutu->hide();
    QObject::connect(p.iptal, &QPushButton::clicked, p.kutu, &QWidget::hide);
    return p;
}

}  // namespace nuvri
