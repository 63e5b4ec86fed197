#include "jobnotice/eski/Frm_IseGirisCikisIslemi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/Shutdown.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/eski/Frm_IseGirisCikisSabitler.h"
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "jobnotice/tektek/TekTekIslemleri.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "settings/definitions/KayitOrtak.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace nuvri {

using browser::EOkul;
using namespace eski;

namespace {

constexpr int kListeSutunu = 11;
constexpr int kKontrolSutunu = 10;
const QString kBaslik = QStringLiteral("Açıklama");
const QString kBaglantiHatasi = QStringLiteral(
    "Program İle SGK E-Bildirge Bağlantısı Kurulamıyor.\r\nProgramı Kapatıp Yeniden Başlatmanız Gerekmektedir.");
const QString kIlIlceYok = QStringLiteral(
    "Öğrenci Adresinde İl ve İlçe Bilgileri Bulunamadı!\r\n"
    "Devam Etmek İçin İl ve İlçe Bilgilerinin Doldurulması Gerekmektedir.");

const QColor kBeyaz(255, 255, 255);
const QColor kSiyah(0, 0, 0);
const QColor kKirmizi(255, 0, 0);
const QColor kYesil(0, 255, 0);

bool evetMi(const QString& soru)
{
    return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kBaslik, 2) == ui::Answer::Yes;
}

}  // namespace

Frm_IseGirisCikisIslemi::Frm_IseGirisCikisIslemi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisIslemi"));
    setWindowTitle(QStringLiteral("Kemru SGK İşe Giriş Bildirgesi"));
    girisGoster = [](Frm_IseGirisCikisIslemi& p) {
        Frm_IseGirisCikisLogin giris(&p);
        giris.exec();
        return sgkGiris().gSgkGirisTamam;
    };

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* tur = new QGroupBox(QStringLiteral("Tescil Türü"), this);
    tur->setObjectName(QStringLiteral("Fra_TescilTuru"));
    auto* td = new QHBoxLayout(tur);
    m_giris = new QRadioButton(QStringLiteral("İşe Giriş"), tur);
    m_giris->setObjectName(QStringLiteral("OpGiris"));
    m_cikis = new QRadioButton(QStringLiteral("İşten Çıkış"), tur);
    m_cikis->setObjectName(QStringLiteral("OpCikis"));
    m_giris->setChecked(true);
    td->addWidget(m_giris);
    td->addWidget(m_cikis);
    ust->addWidget(tur);
    m_girisCikis = new QLabel(QStringLiteral("GİRİŞ"), this);
    m_girisCikis->setObjectName(QStringLiteral("LblGirisCikis"));
    QFont kalin = m_girisCikis->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.4);
    m_girisCikis->setFont(kalin);
    ust->addWidget(m_girisCikis);
    m_aySec = DugmeOlustur(this, QStringLiteral(" Sigorta Dönemi Seç"), QStringLiteral("cmdAySec"));
    ust->addWidget(m_aySec);
    m_secilenAy = KutuOlustur(this, QStringLiteral("secilen_ay"));
    m_secilenAy->setReadOnly(true);
    m_secilenAy->setMaximumWidth(160);
    ust->addWidget(m_secilenAy);
    ust->addStretch();
    ana->addLayout(ust);

    QStringList basliklar{QStringLiteral("."), QStringLiteral("Numara"), QStringLiteral("Adı"),
                          QStringLiteral("Soyadı"), QStringLiteral("Sınıf"), QStringLiteral("Alanı"),
                          QStringLiteral("Dalı"), QStringLiteral("T.C.Kimlik No"), QStringLiteral("İşe Başlama Tarihi"),
                          QStringLiteral("Okul No"), QStringLiteral("Yıl")};
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("SpOgrenci"), basliklar,
                                   {3, 8, 14, 14, 8, 14, 14, 13, 16, 7, 6});
    m_liste->setMinimumHeight(130);
    ana->addWidget(m_liste, 1);

    auto* dugmeler = new QHBoxLayout;
    m_ogrGoster = DugmeOlustur(this, QStringLiteral("Öğrenci Seçimi"), QStringLiteral("CmdOgrGoster"));
    m_sabitlerDugmesi = DugmeOlustur(this, QStringLiteral("Sabit Bilgiler"), QStringLiteral("CmdSabitler"));
    m_sifre = DugmeOlustur(this, QStringLiteral("Şifre Girişi"), QStringLiteral("CmdSifreGirisi"));
    m_aktar = DugmeOlustur(this, QStringLiteral("İşe Giriş İşlemi Yap"), QStringLiteral("CmdAktar"));
    m_anaSayfa = DugmeOlustur(this, QStringLiteral("Ana Sayfa"), QStringLiteral("CmdAnaSayfa"));
    m_kontrolAc = DugmeOlustur(this, QStringLiteral("Kontrol İşlemi"), QStringLiteral("CMD_KONTROL"));
    m_cikisDugmesi = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("CmdCikis"));
    for (QPushButton* d : {m_ogrGoster, m_sabitlerDugmesi, m_sifre, m_aktar, m_anaSayfa, m_kontrolAc, m_cikisDugmesi})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);

    connect(m_giris, &QRadioButton::clicked, this, &Frm_IseGirisCikisIslemi::OpGiris_Click);
    connect(m_cikis, &QRadioButton::clicked, this, &Frm_IseGirisCikisIslemi::OpCikis_Click);
    connect(m_aySec, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::cmdAySec_Click);
    connect(m_ogrGoster, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdOgrGoster_Click);
    connect(m_sabitlerDugmesi, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdSabitler_Click);
    connect(m_sifre, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdSifreGirisi_Click);
    connect(m_aktar, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdAktar_Click);
    connect(m_anaSayfa, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdAnaSayfa_Click);
    connect(m_kontrolAc, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CMD_KONTROL_Click);
    connect(m_cikisDugmesi, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CmdCikis_Click);

    // The check frame, over the browser while it is shown.
    m_kontrolCerceve = new QGroupBox(QStringLiteral("Kontrol İşlemi"), this);
    m_kontrolCerceve->setObjectName(QStringLiteral("Frame2"));
    auto* kd = new QGridLayout(m_kontrolCerceve);
    m_kontrol = SutunluListeIzgarasi(m_kontrolCerceve, QStringLiteral("vaSpread1"),
                                     {QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                      QStringLiteral("Sınıf"), QStringLiteral("Alanı"), QStringLiteral("Dalı"),
                                      QStringLiteral("T.C.Kimlik No"), QStringLiteral("İşe Giriş Tarihi"),
                                      QStringLiteral("Evrak Tarihi"), QStringLiteral("Evrak Sayısı")},
                                     {8, 14, 14, 8, 14, 14, 13, 14, 12, 14});
    kd->addWidget(m_kontrol, 0, 0, 1, 6);
    m_aciklama1 = new QLabel(m_kontrolCerceve);
    m_aciklama1->setObjectName(QStringLiteral("LBL_ACIKLAMA1"));
    m_aciklama1->setStyleSheet(QStringLiteral("background: rgb(0,255,0); color: black; padding: 2px"));
    m_aciklama2 = new QLabel(m_kontrolCerceve);
    m_aciklama2->setObjectName(QStringLiteral("LBL_ACIKLAMA2"));
    m_aciklama2->setStyleSheet(QStringLiteral("background: rgb(255,0,0); color: white; padding: 2px"));
    m_islemOlmayan = new QCheckBox(QStringLiteral("Listede İşlemi Gerçekleşmeyenler Çıksın"), m_kontrolCerceve);
    m_islemOlmayan->setObjectName(QStringLiteral("CHK_ISLEM_OLMAYAN"));
    m_islemOlan = new QCheckBox(QStringLiteral("Listede İşlemi Gerçekleşenler Çıksın"), m_kontrolCerceve);
    m_islemOlan->setObjectName(QStringLiteral("CHK_ISLEM_OLAN"));
    QPushButton* baslat = DugmeOlustur(m_kontrolCerceve, QStringLiteral("Kontrol İşlemini Başlat"), QStringLiteral("CMD_BASLAT"));
    QPushButton* liste = DugmeOlustur(m_kontrolCerceve, QStringLiteral("Yazdır"), QStringLiteral("CMD_LISTE"));
    QPushButton* kapat = DugmeOlustur(m_kontrolCerceve, QStringLiteral("Çıkış"), QStringLiteral("Command4"));
    kd->addWidget(m_aciklama1, 1, 0);
    kd->addWidget(m_aciklama2, 1, 1);
    kd->addWidget(m_islemOlmayan, 1, 2);
    kd->addWidget(m_islemOlan, 1, 3);
    kd->addWidget(baslat, 2, 0);
    kd->addWidget(liste, 2, 1);
    kd->addWidget(kapat, 2, 5);
    connect(baslat, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CMD_BASLAT_Click);
    connect(liste, &QPushButton::clicked, this, &Frm_IseGirisCikisIslemi::CMD_LISTE_Click);
    connect(kapat, &QPushButton::clicked, m_kontrolCerceve, &QWidget::hide);
    m_kontrolCerceve->hide();
    ana->addWidget(m_kontrolCerceve, 2);

    m_webCerceve = new QGroupBox(this);
    m_webCerceve->setObjectName(QStringLiteral("FraWeb"));
    auto* wd = new QVBoxLayout(m_webCerceve);
    wd->setContentsMargins(2, 2, 2, 2);
    m_ilerleme = new QProgressBar(this);
    m_ilerleme->setObjectName(QStringLiteral("ProgressBar1"));
    m_ilerleme->setRange(0, 100);
    m_ilerleme->setValue(0);
    m_ilerleme->setMaximumHeight(12);
    m_ilerleme->setTextVisible(false);
    ana->addWidget(m_webCerceve, 4);
    ana->addWidget(m_ilerleme);

    // The working month matters to an exit only.
    m_aySec->hide();
    m_secilenAy->hide();
    EnterOdaktakiDugmeyeBasar(this);
    resize(1150, 780);
}

Frm_IseGirisCikisIslemi::~Frm_IseGirisCikisIslemi()
{
    if (m_web && EOkul().webBrowser() == m_web)
        EOkul().setWebBrowser(nullptr);
}

int Frm_IseGirisCikisIslemi::exec()
{
    Form_Load();
    return QDialog::exec();
}

void Frm_IseGirisCikisIslemi::Form_Load()
{
    FormuOrtala(this);
    TarayiciyiBagla();
    m_giris->setChecked(true);
    m_islemTuru = QStringLiteral("G");
    gGirisCikisKontrolTuru() = m_islemTuru;
    IslemTuruYenile();
    AnaSayfa();
}

void Frm_IseGirisCikisIslemi::TarayiciyiBagla()
{
    if (!m_web) {
        m_web = new browser::WebBrowser(m_webCerceve);
        m_web->setObjectName(QStringLiteral("WebBrowser1"));
        m_webCerceve->layout()->addWidget(m_web);
        connect(m_web, &browser::WebBrowser::ProgressChange, this, [this](int deger, int en) {
            m_ilerleme->setRange(0, std::max(en, 1));
            m_ilerleme->setValue(std::max(deger, 0));
        });
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [this](const QString&) { m_web->show(); });
        m_web->setNewWindowHandler([this](browser::WebBrowser* yeni) { yeniPencere(yeni); });
    }
    EOkul().setWebBrowser(m_web);
}

void Frm_IseGirisCikisIslemi::IslemTuruYenile()
{
    const bool giris = m_islemTuru == u"G";
    m_girisCikis->setText(giris ? QStringLiteral("GİRİŞ") : QStringLiteral("ÇIKIŞ"));
    m_aktar->setText(giris ? QStringLiteral("İşe Giriş İşlemi Yap") : QStringLiteral("İşten Çıkış İşlemi Yap"));
    const OturumBilgisi& o = oturum();
    m_secilenAy->setText(QStringLiteral("%1 %2").arg(o.gIslemYili).arg(AyAdi(o.gIslemAyi)));
    m_liste->setMaxRows(0);
    m_liste->setText(0, 2, QStringLiteral("Numara"));
    m_liste->setText(0, 5, QStringLiteral("Sınıf"));
    m_liste->setText(0, 6, QStringLiteral("Alanı"));
    m_liste->setText(0, 7, QStringLiteral("Dalı"));
    m_liste->setText(0, 9, giris ? QStringLiteral("İşe Başlama Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
    if (m_web)
        m_web->ClearCache();
    SabitleriYukle();
}

bool Frm_IseGirisCikisIslemi::SabitleriYukle()
{
    QString hata;
    if (!SabitVeritabaniHazirla(&hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        ProgramiSonlandir(1);
        return false;
    }
    try {
        db::Database db = SabitVeritabaniAc();
        m_sabitler = SabitleriOku(db);
    } catch (const db::Error& e) {
        m_sabitler = IsBildirimSabitleri{};
        m_sabitler.meslek = kVarsayilanMeslek;
        ui::messageBox(QStringLiteral("Sabit bilgiler okunamadı:\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       kBaslik);
    }
    tektek::gMeslekAciklamasi() = m_sabitler.meslek;
    return true;
}

void Frm_IseGirisCikisIslemi::OpGiris_Click()
{
    m_islemTuru = QStringLiteral("G");
    gGirisCikisKontrolTuru() = m_islemTuru;
    m_aySec->hide();
    m_secilenAy->hide();
    IslemTuruYenile();
}

void Frm_IseGirisCikisIslemi::OpCikis_Click()
{
    m_islemTuru = QStringLiteral("C");
    gGirisCikisKontrolTuru() = m_islemTuru;
    m_aySec->show();
    m_secilenAy->show();
    IslemTuruYenile();
}

void Frm_IseGirisCikisIslemi::cmdAySec_Click()
{
    FrmAySecimi secim(this);
    secim.exec();
    const OturumBilgisi& o = oturum();
    m_secilenAy->setText(QStringLiteral("%1/%2").arg(o.gIslemYili).arg(AyAdi(o.gIslemAyi)));
}

void Frm_IseGirisCikisIslemi::CmdOgrGoster_Click()
{
    QPointer<QWidget> pencere = PencereOlustur(kOgrenciSecimPenceresi, this,
                                               {{QString::fromLatin1(kIslemTuruOzelligi), m_islemTuru}});
    auto* dialog = qobject_cast<QDialog*>(pencere.data());
    if (!dialog) {
        delete pencere.data();
        ui::messageBox(QStringLiteral("Öğrenci seçimi penceresi bu kurulumda bulunmuyor."), ui::Buttons::Ok,
                       ui::Icon::Warning, kBaslik);
        return;
    }
    dialog->exec();
    if (!pencere)
        return;
    const QVariant secilen = pencere->property(kSecilenlerOzelligi);
    if (secilen.canConvert<EskiSecilenOgrenciler>()) {
        const EskiSecilenOgrenciler s = secilen.value<EskiSecilenOgrenciler>();
        if (!s.satirlar.isEmpty())
            OgrenciListesiniDoldur(s);
    }
    if (!TekPencereOrnegiMi(pencere))
        pencere->deleteLater();
}

void Frm_IseGirisCikisIslemi::OgrenciListesiniDoldur(const EskiSecilenOgrenciler& secilenler)
{
    m_liste->setMaxRows(static_cast<int>(secilenler.satirlar.size()));
    for (int r = 1; r <= secilenler.satirlar.size(); ++r) {
        const QStringList& hucreler = secilenler.satirlar.at(r - 1);
        for (int k = 1; k <= std::min<int>(kListeSutunu, static_cast<int>(hucreler.size())); ++k)
            m_liste->setText(r, k, hucreler.at(k - 1));
    }
    if (m_liste->maxRows() > 0)
        m_liste->goToCell(1, 2);
}

void Frm_IseGirisCikisIslemi::CmdSabitler_Click()
{
    {
        Frm_IseGirisCikisSabitler pencere(this);
        pencere.exec();
    }
    SabitleriYukle();
    m_liste->setText(0, 2, QStringLiteral("Numara"));
    m_liste->setText(0, 9, m_islemTuru == u"G" ? QStringLiteral("İşe Başlama Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
}

void Frm_IseGirisCikisIslemi::baglantiHatasi()
{
    ui::messageBox(kBaglantiHatasi, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
}

bool Frm_IseGirisCikisIslemi::AnaSayfa()
{
    if (!m_web)
        return false;
    ui::BusyCursor kum;
    m_web->ClearCache();
    m_web->Navigate(QUrl(tektek::SgkSayfasi(tektek::sayfa::Giris)));
    m_web->WaitUntilNotBusy();
    m_web->show();
    if (!m_web->LastLoadOk()) {
        baglantiHatasi();
        return false;
    }
    return true;
}

void Frm_IseGirisCikisIslemi::CmdAnaSayfa_Click()
{
    AnaSayfa();
}

void Frm_IseGirisCikisIslemi::CmdSifreGirisi_Click()
{
    if (!m_web)
        TarayiciyiBagla();
    if (m_web->LocationURL() != tektek::SgkSayfasi(tektek::sayfa::Giris) && !AnaSayfa())
        return;
    SgkGirisBilgisi& g = sgkGiris();
    g.MetinleriBosalt();
    g.gSgkGirisTamam = false;
    // A login that was not confirmed fills nothing in SGK's form.
    if (!girisGoster || !girisGoster(*this))
        return;
    EOkul().HTML_SetFormFieldValue(QStringLiteral("j_username"), g.gSgkKullaniciAdi1, browser::kText);
    EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_kod"), g.gSgkKullaniciAdi2, browser::kText);
    EOkul().HTML_SetFormFieldValue(QStringLiteral("j_password"), g.gSgkSistemSifresi, browser::kText);
    EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_sifre"), g.gSgkIsyeriSifresi, browser::kText);
    EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_guvenlik"), g.gSgkGuvenlikAnahtari, browser::kText);
    EOkul().HTML_SetFormFieldValue(QStringLiteral("buttonOK"), QString(), browser::kButton);
    m_web->WaitUntilNotBusy();
    const QString sayfa = m_islemTuru == u"G" ? tektek::sayfa::IseGiris : tektek::sayfa::IstenAyrilis;
    m_web->Navigate(QUrl(tektek::SgkSayfasi(sayfa)));
    m_web->WaitUntilNotBusy();
    if (!m_web->LastLoadOk())
        baglantiHatasi();
}

EskiListeSatiri Frm_IseGirisCikisIslemi::listeSatiri(int satir) const
{
    auto h = [&](int k) { return m_liste->text(satir, k); };
    return {h(2), h(3), h(4), h(8).trimmed(), h(9).trimmed(), h(10), h(11)};
}

bool Frm_IseGirisCikisIslemi::tarihKontrolu(const QString& metin)
{
    const bool giris = m_islemTuru == u"G";
    const QDate tarih = QDate::fromString(metin.trimmed(), QStringLiteral("dd.MM.yyyy"));
    const QDate bugun = QDate::currentDate();
    if (!tarih.isValid()) {
        ui::messageBox(giris ? QStringLiteral("Öğrencideki İşe Giriş Tarihi Geçerli Bir Tarih Değil!\r\nİşleme Devam Edilemedi.")
                             : QStringLiteral("Öğrencideki İşten Ayrılış Tarihi Geçerli Bir Tarih Değil!\r\n"
                                              "İşleme Devam Edilemedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        return false;
    }
    if (giris && tarih <= bugun)
        return evetMi(QStringLiteral("İşe Giriş Tarihi Bugünün Tarihinden İleri Bir Tarih Olmalıdır.\r\n"
                                     "Yine de İşleme Devam Etmek İstiyor musunuz?"));
    if (!giris && tarih > bugun)
        return evetMi(QStringLiteral("İşten Çıkış Tarihi Bugünün Tarihinden Daha İleri Bir Tarih!\r\n"
                                     "Yine de İşleme Devam Etmek İstiyor musunuz?"));
    return true;
}

void Frm_IseGirisCikisIslemi::CmdAktar_Click()
{
    const int satir = m_liste->activeRow();
    if (satir < 1 || satir > m_liste->maxRows()) {
        if (evetMi(QStringLiteral("Önce 'Öğrenci Seçimi' İşlemi Yapılmalıdır.\r\nBu İşlemi Şimdi Yapmak İster misiniz?")))
            CmdOgrGoster_Click();
        return;
    }
    if (!tarihKontrolu(m_liste->text(satir, 9)))
        return;
    if (!m_web)
        TarayiciyiBagla();
    sayfasinaGit(m_islemTuru == u"G", satir);
}

void Frm_IseGirisCikisIslemi::sayfasinaGit(bool giris, int satir)
{
    std::optional<ui::BusyCursor> kum;
    if (!giris)
        kum.emplace();
    const QString adres = tektek::SgkSayfasi(giris ? tektek::sayfa::IseGiris : tektek::sayfa::IstenAyrilis);
    if (m_web->LocationURL() != adres) {
        m_web->Navigate(QUrl(adres));
        m_web->WaitUntilNotBusy();
        if (!m_web->LastLoadOk()) {
            baglantiHatasi();
            return;
        }
        if (m_web->LocationURL() != adres)
            return;
    }
    const EskiListeSatiri s = listeSatiri(satir);
    EskiDoldurma d;
    d.sabitler = m_sabitler;
    d.yukle = [s, giris, this] {
        try {
            return OgrenciSgkBilgileriYukle(s, m_sabitler, giris, {oturum().gIslemYili, oturum().gIslemAyi},
                                            QDate::currentDate());
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Öğrencinin bilgileri okunamadı:\n") + e.message(), ui::Buttons::Ok,
                           ui::Icon::Critical, kBaslik);
            return OgrenciSgkBilgisi{};
        }
    };
    const QString sgk = tektek::SgkAdresi();
    sayfaSonucu(giris ? EskiGirisFormuDoldur(*m_web, sgk, s, d) : EskiCikisFormuDoldur(*m_web, sgk, s, d));
}

void Frm_IseGirisCikisIslemi::sayfaSonucu(EskiAdimSonucu sonuc)
{
    // Another page (a lost login) or a page without the person ends the step silently.
    if (sonuc == EskiAdimSonucu::Yuklenemedi)
        baglantiHatasi();
    else if (sonuc == EskiAdimSonucu::IlIlceYok)
        ui::messageBox(kIlIlceYok, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
}

void Frm_IseGirisCikisIslemi::CMD_KONTROL_Click()
{
    const bool giris = m_islemTuru == u"G";
    m_aciklama1->setText(giris ? QStringLiteral("Giriş Kaydı Var") : QStringLiteral("Çıkış Kaydı Var"));
    m_aciklama2->setText(giris ? QStringLiteral("Giriş Kaydı Yok") : QStringLiteral("Çıkış Kaydı Yok"));
    m_kontrol->setText(0, 8, giris ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
    m_kontrol->setMaxRows(0);
    m_kontrolCerceve->show();
    m_kontrolCerceve->raise();
}

void Frm_IseGirisCikisIslemi::CMD_BASLAT_Click()
{
    if (!m_web)
        return;
    const bool giris = m_islemTuru == u"G";
    const int n = m_liste->maxRows();
    m_kontrol->setMaxRows(n);
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= kKontrolSutunu; ++k) {
            // Columns 2 to 8 of the list; the date column stays empty.
            m_kontrol->setText(r, k, k <= 7 ? m_liste->text(r, k + 1) : QString());
            m_kontrol->setCellBackColor(r, k, kBeyaz);
            m_kontrol->setCellForeColor(r, k, kSiyah);
        }
    m_web->ClearCache();
    const QString htmlIni = QDir(oturum().gProgramYolu).filePath(QStringLiteral("HTML.ini"));
    for (int r = 1; r <= n; ++r) {
        const QString tc = m_kontrol->text(r, 7).trimmed();
        m_kontrol->goToCell(r, 7);
        if (!AnaSayfa())
            break;
        tektek::KontrolSonucu sonuc;
        QString metin;
        if (tektek::SorguSayfasiniOku(*m_web, tektek::SgkAdresi(), giris, tc, sonuc, &metin) !=
            tektek::AdimSonucu::Dolduruldu) {
            baglantiHatasi();
            break;
        }
        QSaveFile dosya(htmlIni);
        if (dosya.open(QIODevice::WriteOnly)) {
            dosya.write(metin.toUtf8());
            dosya.commit();
        }
        // This window reads fewer of the page's lines than the one-by-one window.
        sonuc = tektek::KontrolSonucunuOku(metin, giris ? 23 : 18);
        const int ad = 2;
        m_kontrol->setCellBackColor(r, ad, sonuc.kayitVar ? kYesil : kKirmizi);
        m_kontrol->setCellForeColor(r, ad, sonuc.kayitVar ? kSiyah : kBeyaz);
        if (sonuc.kayitVar && sonuc.okundu) {
            m_kontrol->setText(r, 8, sonuc.tarih);
            m_kontrol->setText(r, 9, sonuc.evrakTarihi);
            m_kontrol->setText(r, 10, sonuc.evrakSayisi);
        }
        m_kontrolCerceve->raise();
    }
}

void Frm_IseGirisCikisIslemi::CMD_LISTE_Click()
{
    gGirisCikisKontrolTuru() = m_islemTuru;
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_kontrol->maxRows(); ++r) {
        QStringList hucreler;
        for (int k = 1; k <= kKontrolSutunu; ++k)
            hucreler << m_kontrol->text(r, k);
        satirlar << hucreler;
    }
    try {
        Act_GirisCikisKontrolListesi isleyici(satirlar, m_islemOlan->isChecked(), m_islemOlmayan->isChecked());
        report::Report rapor(BildirimRaporDuzeni(Act_GirisCikisKontrolListesi::duzenAdi()), &isleyici);
        RaporuOnizle(rapor, &isleyici, Act_GirisCikisKontrolListesi::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

void Frm_IseGirisCikisIslemi::CmdCikis_Click()
{
    close();
}

void Frm_IseGirisCikisIslemi::yeniPencere(browser::WebBrowser* yeni)
{
    // A page opened a window: another instance shows that page, bound to the browser objects
    // while it is open; this window's page stays as it is.
    auto* pencere = new Frm_IseGirisCikisIslemi(parentWidget());
    pencere->Action = QStringLiteral("PELVANOR");
    pencere->m_web = yeni;
    yeni->setParent(pencere->m_webCerceve);
    pencere->m_webCerceve->layout()->addWidget(yeni);
    EOkul().setWebBrowser(yeni);
    pencere->QDialog::exec();
    delete pencere;
    TarayiciyiBagla();
}

}  // namespace nuvri
