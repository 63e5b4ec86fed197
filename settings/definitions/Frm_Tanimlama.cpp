// The definitions window for fields, branches and districts.
#include "settings/definitions/Frm_Tanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/ParametrikListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

Frm_Tanimlama::Frm_Tanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Tanimlama"));
    setWindowTitle(QStringLiteral("ALAN/DAL/SEMT TANIMLAMA"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_DETAY"));
    IzgaraBasliklari(*m_izgara, {QString()});
    m_izgara->setColWidth(1, 45);
    m_izgara->setMaxRows(0);
    IzgarayiKilitle(*m_izgara);
    m_izgara->applyLightColours();

    m_etiket = new QLabel(this);
    m_etiket->setObjectName(QStringLiteral("LBL_TANIMLAMA"));
    m_kod = new QLineEdit(this);
    m_kod->setObjectName(QStringLiteral("TXT_KODU"));
    m_etiket->setBuddy(m_kod);

    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"), QStringLiteral("&Liste Al"), QStringLiteral("Kayıt &Sil"),
                                 QStringLiteral("&Kaydet"), QStringLiteral("&Çıkış (Esc)")};
    auto* dugmeler = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(basliklar[i], this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        m_komut[static_cast<size_t>(i)] = b;
    }
    m_adDegistir = new QPushButton(QStringLiteral("Ad Değiştir"), this);
    m_adDegistir->setObjectName(QStringLiteral("CMD_KOD_DEGISTIR"));
    m_adDegistir->setAutoDefault(false);

    auto* giris = new QHBoxLayout;
    giris->addWidget(m_etiket);
    giris->addWidget(m_kod, 1);
    giris->addWidget(m_adDegistir);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(giris);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    m_panel = new QGroupBox(QStringLiteral("AD DEĞİŞTİRME"), this);
    m_panel->setObjectName(QStringLiteral("Frame14"));
    m_panel->setAutoFillBackground(true);
    auto* pd = new QGridLayout(m_panel);
    m_eskiKod = new QLineEdit(m_panel);
    m_eskiKod->setObjectName(QStringLiteral("Eski_kodu"));
    m_eskiKod->setReadOnly(true);
    m_yeniKod = new QLineEdit(m_panel);
    m_yeniKod->setObjectName(QStringLiteral("Yeni_Kodu"));
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), m_panel);
    tamam->setObjectName(QStringLiteral("Command11"));
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), m_panel);
    iptal->setObjectName(QStringLiteral("Command12_0"));
    for (QPushButton* b : {tamam, iptal})
        b->setAutoDefault(false);
    pd->addWidget(new QLabel(QStringLiteral(" Eski Adı"), m_panel), 0, 0);
    pd->addWidget(m_eskiKod, 0, 1);
    pd->addWidget(new QLabel(QStringLiteral(" Yeni Adı"), m_panel), 1, 0);
    pd->addWidget(m_yeniKod, 1, 1);
    pd->addWidget(tamam, 2, 0);
    pd->addWidget(iptal, 2, 1);
    m_panel->setMinimumWidth(420);
    m_panel->hide();

    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[1], &QPushButton::clicked, this, [this] { listeAl(); });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { TanimSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { TanimKaydet(); });
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(m_adDegistir, &QPushButton::clicked, this, [this] { adDegistirPaneli(); });
    connect(tamam, &QPushButton::clicked, this, [this] { Detay_Degistir(); });
    connect(iptal, &QPushButton::clicked, m_panel, &QWidget::hide);
    connect(m_izgara->table(), &QTableWidget::cellClicked, this, [this] {
        if (DegisiklikSor())
            TanimGoster();
    });
    m_izgara->table()->installEventFilter(this);
    m_kod->installEventFilter(this);

    resize(560, 480);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    // Without a kind the window is not usable; the dispatcher sets one before showing it.
    kullanilabilir(false);
}

void Frm_Tanimlama::setTanimlama_Turu(const QString& tur)
{
    m_turKodu = tur;
    m_tur = TanimTuruBul(tur);
    const bool gecerli = m_tur.has_value();
    kullanilabilir(gecerli);
    if (!gecerli) {
        m_izgara->setMaxRows(0);
        return;
    }
    ui::BusyCursor kum;
    m_izgara->setText(0, 1, m_tur->izgaraBasligi);
    m_etiket->setText(m_tur->etiket);
    setWindowTitle(m_tur->pencereBasligi);
    TanimListesiDoldur();
    m_izgara->goToCell(1, 1);
    TanimGoster();
    m_degisiklik.clear();
}

void Frm_Tanimlama::kullanilabilir(bool acik)
{
    const QList<QWidget*> denetimler{m_kod, m_adDegistir, m_komut[0], m_komut[1], m_komut[2], m_komut[3]};
    for (QWidget* w : denetimler)
        w->setEnabled(acik);
}

void Frm_Tanimlama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_tur)
        ui::messageBox(QStringLiteral("Tanımlama türü geçersiz: \"%1\". Alan, Dal veya Semt tanımlaması seçiniz.")
                           .arg(m_turKodu),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    m_kod->setFocus();
}

void Frm_Tanimlama::TanimListesiDoldur()
{
    m_izgara->setMaxRows(0);
    if (!m_tur)
        return;
    try {
        const QStringList adlar = TanimListesi(ogrenciDb(), *m_tur);
        m_izgara->setMaxRows(static_cast<int>(adlar.size()));
        for (int r = 1; r <= adlar.size(); ++r)
            m_izgara->setText(r, 1, adlar.at(r - 1));
    } catch (const db::Error&) {
        // A list that cannot be read stays as far as it came.
    }
}

void Frm_Tanimlama::TanimGoster()
{
    m_kod->setReadOnly(false);
    m_kod->clear();
    const int satir = m_izgara->activeRow();
    if (satir < 1 || satir > m_izgara->maxRows())
        return;
    const QString ad = m_izgara->text(satir, 1).trimmed();
    m_kod->setText(ad);
    if (!ad.isEmpty()) {
        m_kod->setReadOnly(true);
        m_degisiklik.clear();
    }
}

bool Frm_Tanimlama::DegisiklikSor()
{
    if (m_degisiklik.isEmpty())
        return true;
    switch (KayitSorusu()) {
    case ui::Answer::Yes:
        TanimKaydet();
        m_degisiklik.clear();
        return true;
    case ui::Answer::No:
        m_degisiklik.clear();
        return true;
    default:
        m_kod->setFocus();
        return false;
    }
}

void Frm_Tanimlama::TanimKaydet()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    QString ad = m_kod->text();
    try {
        const KayitSonucu sonuc = nuvri::TanimKaydet(ogrenciDb(), *m_tur, ad);
        if (sonuc == KayitSonucu::Yeni) {
            const int satir = m_izgara->maxRows() + 1;
            m_izgara->setMaxRows(satir);
            m_izgara->setText(satir, 1, ad);
            m_izgara->goToCell(satir, 1);
        } else if (sonuc == KayitSonucu::Guncellendi) {
            if (const int satir = IzgaraSatiriBul(*m_izgara, ad))
                m_izgara->setText(satir, 1, ad);
        }
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kaydedilemedi.").arg(ad), e);
        return;
    }
    m_degisiklik.clear();
    TanimGoster();
}

void Frm_Tanimlama::TanimSil()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    const QString ad = m_kod->text().trimmed();
    if (ui::messageBox(ad + QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
        return;
    try {
        nuvri::TanimSil(ogrenciDb(), *m_tur, ad);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" silinemedi.").arg(ad), e);
        return;
    }
    const int satir = m_izgara->activeRow();
    if (satir >= 1 && satir <= m_izgara->maxRows())
        m_izgara->deleteRows(satir);
    m_degisiklik.clear();
    TanimGoster();
}

void Frm_Tanimlama::adDegistirPaneli()
{
    if (!YazmaHakkiKontrol())
        return;
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    const QString ad = TemizleMetin(m_kod->text().trimmed());
    m_eskiKod->setText(ad);
    m_yeniKod->setText(ad);
    PaneliGoster(m_panel, 360, 960);
    m_yeniKod->setFocus();
}

void Frm_Tanimlama::Detay_Degistir()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    QString yeni = m_yeniKod->text();
    DegistirmeSonucu sonuc;
    {
        ui::BusyCursor kum;
        try {
            sonuc = nuvri::Detay_Degistir(ogrenciDb(), *m_tur, m_eskiKod->text(), yeni);
        } catch (const db::Error& e) {
            DegisiklikHatasiGoster(QStringLiteral("Ad değiştirilemedi."), e);
            return;
        }
    }
    if (sonuc == DegistirmeSonucu::YeniAdBos) {
        ui::messageBox(QStringLiteral("Kod Sahası Boş Geçilemez!"), ui::Buttons::Ok, ui::Icon::None, UygulamaBasligi());
        m_yeniKod->clear();
        m_yeniKod->setFocus();
        return;
    }
    if (sonuc == DegistirmeSonucu::YeniAdVar) {
        ui::messageBox(QStringLiteral("\"%1\" listede zaten kayıtlı. Ad değiştirilmedi.").arg(yeni), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        m_yeniKod->setFocus();
        return;
    }
    m_panel->hide();
    m_kod->setText(yeni);
    const int satir = m_izgara->activeRow();
    if (satir >= 1 && satir <= m_izgara->maxRows())
        m_izgara->setText(satir, 1, yeni);
}

void Frm_Tanimlama::yeniKayit()
{
    if (!DegisiklikSor())
        return;
    m_kod->setReadOnly(false);
    m_kod->clear();
    m_degisiklik = QStringLiteral("Y");
    m_kod->setFocus();
}

void Frm_Tanimlama::listeAl()
{
    if (!m_tur)
        return;
    ParametrikListeGoster(this, m_tur->kod);
}

void Frm_Tanimlama::reject()
{
    if (!DegisiklikSor())
        return;
    VeritabaniKapat();
    QDialog::reject();
}

bool Frm_Tanimlama::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_izgara->table()) {
        if (event->type() == QEvent::FocusIn && !DegisiklikSor())
            return true;
        if (event->type() == QEvent::KeyRelease)
            TanimGoster();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
