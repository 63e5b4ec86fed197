// The workplace training day patterns window.
#include "settings/definitions/Frm_Isletme_Gunleri_Tanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/IsletmeGunleri.h"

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

namespace {

QPushButton* dugme(QWidget* ust, const QString& baslik, const QString& ad)
{
    auto* b = new QPushButton(baslik, ust);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* kutu(QWidget* ust, const QString& ad, int uzunluk)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    k->setMaxLength(uzunluk);
    return k;
}

}  // namespace

Frm_Isletme_Gunleri_Tanimlama::Frm_Isletme_Gunleri_Tanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Isletme_Gunleri_Tanimlama"));
    setWindowTitle(QStringLiteral("İŞLETME GÜNLERİ TANIMLAMA"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_DETAY"));
    IzgaraBasliklari(*m_izgara, {QStringLiteral("Kodu"), QStringLiteral("Açıklama"), QStringLiteral("Pzts"),
                                 QStringLiteral("Salı"), QStringLiteral("Çrş"), QStringLiteral("Prş"),
                                 QStringLiteral("Cuma"), QStringLiteral("Cmts"), QStringLiteral("Pzr")});
    m_izgara->setMaxRows(0);
    IzgarayiKilitle(*m_izgara);
    m_izgara->setColWidth(2, 30);
    for (int c = 3; c <= 9; ++c)
        m_izgara->setColWidth(c, 5);
    m_izgara->applyLightColours();

    m_gunler = new grid::SpreadGrid(this);
    m_gunler->setObjectName(QStringLiteral("SPR_GUNLER"));
    IzgaraBasliklari(*m_gunler, {QString(), QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                 QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"), QStringLiteral("Cuma"),
                                 QStringLiteral("Cumartesi"), QStringLiteral("Pazar")});
    m_gunler->setMaxRows(1);
    m_gunler->setColumnType(1, grid::CellType::Static);
    m_gunler->setText(1, 1, QStringLiteral("İşletmeye Gidilen Günler"));
    m_gunler->setColWidth(1, 24);
    for (int c = 2; c <= 8; ++c) {
        m_gunler->setColumnType(c, grid::CellType::Check);
        m_gunler->setColWidth(c, 9);
    }
    m_gunler->setFixedHeight(70);

    m_kod = kutu(this, QStringLiteral("TXT_KODU"), 10);
    m_aciklama = kutu(this, QStringLiteral("TXT_ACIKLAMA"), 100);
    m_kod->installEventFilter(this);
    m_aciklama->installEventFilter(this);
    auto* giris = new QGridLayout;
    giris->addWidget(new QLabel(QStringLiteral(" Kodu"), this), 0, 0);
    giris->addWidget(m_kod, 0, 1);
    giris->addWidget(new QLabel(QStringLiteral(" Açıklama"), this), 1, 0);
    giris->addWidget(m_aciklama, 1, 1);
    giris->addWidget(m_gunler, 2, 0, 1, 2);

    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"), QString(), QStringLiteral("Kayıt &Sil"),
                                 QStringLiteral("&Kaydet"), QStringLiteral("&Çıkış (Esc)")};
    auto* dugmeler = new QHBoxLayout;
    for (int i : {0, 2, 3, 4}) {
        m_komut[static_cast<size_t>(i)] = dugme(this, basliklar[i], QStringLiteral("Command2_%1").arg(i));
        dugmeler->addWidget(m_komut[static_cast<size_t>(i)]);
    }
    auto* standart = dugme(this, QStringLiteral("Standart Yükle"), QStringLiteral("CMD_STANDART_YUKLE"));
    auto* kodDegistir = dugme(this, QStringLiteral("Kod Değiştirme"), QStringLiteral("CMD_KOD_DEGISTIR"));
    auto* yan = new QVBoxLayout;
    yan->addWidget(kodDegistir);
    yan->addWidget(standart);
    yan->addStretch();
    auto* ust = new QHBoxLayout;
    ust->addLayout(giris, 1);
    ust->addLayout(yan);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    m_panel = new QGroupBox(QStringLiteral("İŞLETME GÜNLERİ KOD DEĞİŞTİRME"), this);
    m_panel->setObjectName(QStringLiteral("Frame14"));
    m_panel->setAutoFillBackground(true);
    m_eskiKod = kutu(m_panel, QStringLiteral("Eski_kodu"), 10);
    m_eskiAciklama = kutu(m_panel, QStringLiteral("Eski_Aciklama"), 100);
    m_eskiKod->setReadOnly(true);
    m_eskiAciklama->setReadOnly(true);
    m_yeniKod = kutu(m_panel, QStringLiteral("Yeni_Kodu"), 10);
    m_yeniAciklama = kutu(m_panel, QStringLiteral("Yeni_Aciklama"), 100);
    auto* tamam = dugme(m_panel, QStringLiteral("&Tamam"), QStringLiteral("Command11"));
    auto* iptal = dugme(m_panel, QStringLiteral("&İptal"), QStringLiteral("Command12"));
    auto* pd = new QGridLayout(m_panel);
    pd->addWidget(new QLabel(QStringLiteral(" Eski Kod"), m_panel), 0, 0);
    pd->addWidget(m_eskiKod, 0, 1);
    pd->addWidget(new QLabel(QStringLiteral(" Eski Açıklama"), m_panel), 1, 0);
    pd->addWidget(m_eskiAciklama, 1, 1);
    pd->addWidget(new QLabel(QStringLiteral(" Yeni Kod"), m_panel), 2, 0);
    pd->addWidget(m_yeniKod, 2, 1);
    pd->addWidget(new QLabel(QStringLiteral(" Yeni Açıklama"), m_panel), 3, 0);
    pd->addWidget(m_yeniAciklama, 3, 1);
    pd->addWidget(tamam, 4, 0);
    pd->addWidget(iptal, 4, 1);
    m_panel->setMinimumWidth(460);
    m_panel->hide();

    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { GunSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { GunKaydet(); });
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(standart, &QPushButton::clicked, this, [this] { StandartYukle(); });
    connect(kodDegistir, &QPushButton::clicked, this, [this] { kodDegistirPaneli(); });
    connect(tamam, &QPushButton::clicked, this, [this] { Detay_Degistir(); });
    connect(iptal, &QPushButton::clicked, m_panel, &QWidget::hide);
    // A changed day mark is a change to save, like a typed text.
    connect(m_gunler, &grid::SpreadGrid::buttonClicked, this, [this] {
        if (m_degisiklik.isEmpty())
            m_degisiklik = QStringLiteral("E");
    });
    connect(m_aciklama, &QLineEdit::textEdited, this, [this] {
        if (m_degisiklik.isEmpty())
            m_degisiklik = QStringLiteral("E");
    });
    connect(m_izgara->table(), &QTableWidget::cellClicked, this, [this] {
        if (DegisiklikSor())
            GunGoster();
    });
    m_izgara->table()->installEventFilter(this);

    resize(820, 560);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    GunListesiDoldur();
    m_izgara->goToCell(1, 1);
    GunGoster();
    m_degisiklik.clear();
}

void Frm_Isletme_Gunleri_Tanimlama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_kod->setFocus();
}

void Frm_Isletme_Gunleri_Tanimlama::GunListesiDoldur()
{
    m_izgara->setMaxRows(0);
    try {
        const std::vector<GunDeseni> liste = GunListesi(ogrenciDb());
        m_izgara->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const GunDeseni& d = liste[static_cast<size_t>(r - 1)];
            m_izgara->setText(r, 1, d.kod);
            m_izgara->setText(r, 2, d.aciklama);
            if (const std::optional<QStringList> isaretler = GunIsaretleri(d.detay))
                for (int i = 0; i < 7; ++i)
                    m_izgara->setText(r, 3 + i, isaretler->at(i));
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

void Frm_Isletme_Gunleri_Tanimlama::girisiTemizle()
{
    m_kod->setReadOnly(false);
    m_kod->clear();
    m_aciklama->clear();
    for (int c = 2; c <= 8; ++c)
        m_gunler->setText(1, c, QStringLiteral("0"));
}

void Frm_Isletme_Gunleri_Tanimlama::GunGoster()
{
    girisiTemizle();
    const int satir = m_izgara->activeRow();
    if (satir < 1 || satir > m_izgara->maxRows())
        return;
    const QString kod = m_izgara->text(satir, 1).trimmed();
    if (kod.isEmpty())
        return;
    try {
        if (const std::optional<GunDeseni> d = GunOku(ogrenciDb(), kod)) {
            m_kod->setText(d->kod);
            m_kod->setReadOnly(true);
            m_aciklama->setText(d->aciklama);
            if (const std::optional<QStringList> isaretler = GunIsaretleri(d->detay))
                for (int i = 0; i < 7; ++i)
                    m_gunler->setText(1, 2 + i, isaretler->at(i));
        }
    } catch (const db::Error&) {
        return;
    }
    m_degisiklik.clear();
}

bool Frm_Isletme_Gunleri_Tanimlama::DegisiklikSor()
{
    if (m_degisiklik.isEmpty())
        return true;
    switch (KayitSorusu()) {
    case ui::Answer::Yes:
        GunKaydet();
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

void Frm_Isletme_Gunleri_Tanimlama::yeniKayit()
{
    if (!DegisiklikSor())
        return;
    girisiTemizle();
    m_degisiklik = QStringLiteral("Y");
    m_kod->setFocus();
}

void Frm_Isletme_Gunleri_Tanimlama::GunKaydet()
{
    if (!YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    const QString kod = m_kod->text().trimmed();
    const QString aciklama = m_aciklama->text().trimmed();
    QStringList isaretler;
    for (int c = 2; c <= 8; ++c)
        isaretler << m_gunler->text(1, c);
    const QString desen = GunDeseniOlustur(isaretler);
    try {
        const KayitSonucu sonuc = nuvri::GunKaydet(ogrenciDb(), kod, aciklama, desen);
        int satir = 0;
        if (sonuc == KayitSonucu::Yeni) {
            satir = m_izgara->maxRows() + 1;
            m_izgara->setMaxRows(satir);
            m_izgara->goToCell(satir, 1);
        } else if (sonuc == KayitSonucu::Guncellendi) {
            satir = IzgaraSatiriBul(*m_izgara, kod);
        }
        if (satir > 0) {
            m_izgara->setText(satir, 1, kod);
            m_izgara->setText(satir, 2, aciklama);
            for (int i = 0; i < 7; ++i)
                m_izgara->setText(satir, 3 + i, QString(desen.at(i)));
        }
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kodu kaydedilemedi.").arg(kod), e);
        return;
    }
    m_degisiklik.clear();
    GunGoster();
}

void Frm_Isletme_Gunleri_Tanimlama::GunSil()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString kod = m_kod->text().trimmed();
    const QString soru = (kod + QStringLiteral(" ") + m_aciklama->text()).trimmed() +
                         QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
        return;
    try {
        nuvri::GunSil(ogrenciDb(), kod);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kodu silinemedi.").arg(kod), e);
        return;
    }
    const int satir = m_izgara->activeRow();
    if (satir >= 1 && satir <= m_izgara->maxRows())
        m_izgara->deleteRows(satir);
    m_degisiklik.clear();
    GunGoster();
}

void Frm_Isletme_Gunleri_Tanimlama::StandartYukle()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString soru = QStringLiteral(
        "Standart Tanımlar Yüklenecektir.\n\nDaha Önceden Olan Tanımlar Silinecektir.\n\n"
        "Öğrencilere Yeni Tanımlara Göre Atama Yapmanız Gerekecektir.\n\n\n"
        "Standart Tanımları Yüklemek İstediğinize Emin misiniz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("İŞLETME GÜNLERİ STANDART YÜKLEME"),
                       2) != ui::Answer::Yes)
        return;
    try {
        nuvri::StandartYukle(ogrenciDb());
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Standart tanımlar yüklenemedi."), e);
        return;
    }
    GunListesiDoldur();
    m_izgara->goToCell(1, 1);
    GunGoster();
    m_degisiklik.clear();
}

void Frm_Isletme_Gunleri_Tanimlama::kodDegistirPaneli()
{
    if (!YazmaHakkiKontrol())
        return;
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    m_eskiKod->setText(m_kod->text());
    m_eskiAciklama->setText(m_aciklama->text());
    m_yeniKod->setText(m_kod->text());
    m_yeniAciklama->setText(m_aciklama->text());
    PaneliGoster(m_panel, 1020, 1080);
    m_yeniKod->setFocus();
}

void Frm_Isletme_Gunleri_Tanimlama::Detay_Degistir()
{
    if (!YazmaHakkiKontrol())
        return;
    QString yeniKod = m_yeniKod->text();
    QString yeniAciklama = m_yeniAciklama->text();
    DegistirmeSonucu sonuc;
    {
        ui::BusyCursor kum;
        try {
            sonuc = GunKoduDegistir(ogrenciDb(), m_eskiKod->text(), yeniKod, yeniAciklama);
        } catch (const db::Error& e) {
            DegisiklikHatasiGoster(QStringLiteral("Kod değiştirilemedi."), e);
            return;
        }
    }
    switch (sonuc) {
    case DegistirmeSonucu::YeniAdBos:
        ui::messageBox(QStringLiteral("Kod Sahası Boş Geçilemez!"), ui::Buttons::Ok, ui::Icon::None, UygulamaBasligi());
        m_yeniKod->clear();
        m_yeniKod->setFocus();
        return;
    case DegistirmeSonucu::YeniAciklamaBos:
        ui::messageBox(QStringLiteral("Açıklama Sahası Boş Geçilemez!"), ui::Buttons::Ok, ui::Icon::None,
                       UygulamaBasligi());
        m_yeniAciklama->clear();
        m_yeniAciklama->setFocus();
        return;
    case DegistirmeSonucu::YeniAdVar:
        ui::messageBox(QStringLiteral("\"%1\" kodu zaten kayıtlı. Kod değiştirilmedi.").arg(yeniKod), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        m_yeniKod->setFocus();
        return;
    case DegistirmeSonucu::Tamam:
        break;
    }
    m_panel->hide();
    m_kod->setText(yeniKod);
    m_aciklama->setText(yeniAciklama);
    const int satir = m_izgara->activeRow();
    if (satir >= 1 && satir <= m_izgara->maxRows()) {
        m_izgara->setText(satir, 1, yeniKod);
        m_izgara->setText(satir, 2, yeniAciklama);
    }
}

void Frm_Isletme_Gunleri_Tanimlama::reject()
{
    if (!DegisiklikSor())
        return;
    VeritabaniKapat();
    QDialog::reject();
}

bool Frm_Isletme_Gunleri_Tanimlama::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_kod && (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down)) {
            m_aciklama->setFocus();
            return true;
        }
        if (watched == m_aciklama && tus == Qt::Key_Up) {
            m_kod->setFocus();
            return true;
        }
    }
    if (watched == m_izgara->table()) {
        if (event->type() == QEvent::FocusIn && !DegisiklikSor())
            return true;
        if (event->type() == QEvent::KeyRelease)
            GunGoster();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
