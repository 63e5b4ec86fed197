/*
 * Drives SGK's registration pages for one student at a time, in entry or exit mode. The mode in
 * m_islemTuru ("G" or "C") picks the captions, the date rule, the page address and the filler, and
 * switching it empties the list. A run goes from the active row through the date check and the
 * navigation to a filler, whose result decides the message. The browser must be bound to the
 * shared EOkul object before the login fields are filled, since those calls name no browser. The
 * constants stay in m_sabitler and are reread after a mode switch and after their window closes.
 */
#include "jobnotice/eski/Frm_IseGirisCikisIslemi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/Shutdown.h"
#include "core/pickers/FrmAySecimi.h"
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
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

using browser::EOkul;
using namespace eski;

namespace {

constexpr int kListeSutunu = 11;
const QString kBaslik = QStringLiteral("Açıklama");
const QString kIlIlceYok = QStringLiteral(
    "Öğrenci Adresinde İl ve İlçe Bilgileri Bulunamadı!\r\n"
    "Devam Etmek İçin İl ve İlçe Bilgilerinin Doldurulması Gerekmektedir.");

// Only an explicit Yes gives true; any other answer counts as a refusal, so callers stop by
// default.
bool evetMi(const QString& soru)
{
    return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kBaslik, 2) == ui::Answer::Yes;
}

}  // namespace

Frm_IseGirisCikisIslemi::Frm_IseGirisCikisIslemi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisIslemi"));
    setWindowTitle(QStringLiteral("Kemru SGK İşe Giriş Bildirgesi"));
    // Default login step, held in a replaceable callable. The result is read from the shared login
    // record, not from exec(), so the login window has to set gSgkGirisTamam itself.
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
    // Row 0 holds the captions and students start at row 1. The column order is a contract:
    // listeSatiri, the check run and the selection window address these cells by number, so moving
    // a caption means changing all of them.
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

    // The clicked signal fires for user actions only. The setChecked calls here and in Form_Load
    // therefore do not run the mode handlers, and Form_Load sets the mode state itself.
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
    m_kontrolCerceve = new tektek::KontrolCercevesi(this, QStringLiteral("Frame2"), QStringLiteral("Çıkış"));
    connect(m_kontrolCerceve, &tektek::KontrolCercevesi::baslatIstendi, this, &Frm_IseGirisCikisIslemi::CMD_BASLAT_Click);
    connect(m_kontrolCerceve, &tektek::KontrolCercevesi::yazdirIstendi, this, &Frm_IseGirisCikisIslemi::CMD_LISTE_Click);
    ana->addWidget(m_kontrolCerceve, 2);

    m_tarayiciYeri = tektek::TarayiciYeri(this, ana);

    // The working month matters to an exit only.
    m_aySec->hide();
    m_secilenAy->hide();
    PencereBoyutu(this, 1150, 780);
}

Frm_IseGirisCikisIslemi::~Frm_IseGirisCikisIslemi()
{
    // The shared object is cleared only while it still points at this window's browser; if another
    // window has bound its own since, that binding must survive.
    if (m_web && EOkul().webBrowser() == m_web)
        EOkul().setWebBrowser(nullptr);
}

// Every opening through this method resets the window to entry mode with an empty list.
// yeniPencere calls QDialog::exec directly to avoid that.
int Frm_IseGirisCikisIslemi::exec()
{
    Form_Load();
    return QDialog::exec();
}

void Frm_IseGirisCikisIslemi::Form_Load()
{
    FormuOrtala(this);
    // The browser comes first because IslemTuruYenile clears its cache and AnaSayfa does nothing
    // without it.
    TarayiciyiBagla();
    m_giris->setChecked(true);
    m_islemTuru = QStringLiteral("G");
    // The mode is also kept in a global outside the window, so each place that changes m_islemTuru
    // has to write both.
    gGirisCikisKontrolTuru() = m_islemTuru;
    IslemTuruYenile();
    AnaSayfa();
}

// Can be called repeatedly: the browser and its handlers are created on the first call only, while
// the binding to EOkul is renewed each time. An instance that was handed a browser beforehand
// skips the creation.
void Frm_IseGirisCikisIslemi::TarayiciyiBagla()
{
    if (!m_web) {
        m_web = m_tarayiciYeri.TarayiciOlustur();
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [this](const QString&) { m_web->show(); });
        m_web->setNewWindowHandler([this](browser::WebBrowser* yeni) { yeniPencere(yeni); });
    }
    EOkul().setWebBrowser(m_web);
}

// Brings captions, list and constants in line with m_islemTuru, which must already hold the new
// mode.
void Frm_IseGirisCikisIslemi::IslemTuruYenile()
{
    const bool giris = m_islemTuru == u"G";
    m_girisCikis->setText(giris ? QStringLiteral("GİRİŞ") : QStringLiteral("ÇIKIŞ"));
    m_aktar->setText(giris ? QStringLiteral("İşe Giriş İşlemi Yap") : QStringLiteral("İşten Çıkış İşlemi Yap"));
    const OturumBilgisi& o = oturum();
    m_secilenAy->setText(QStringLiteral("%1 %2").arg(o.gIslemYili).arg(AyAdi(o.gIslemAyi)));
    // The listed rows carry dates of the previous mode in column 9, and an entry date must not be
    // sent as an exit date, so the list starts again empty.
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

// Returns false only when the constants database cannot be prepared, which also ends the program.
// A failed read is reported but still returns true, with default constants in use.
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
        // Starting from a fresh object keeps values of an earlier load from surviving a failed
        // read; only the occupation gets a default.
        m_sabitler = IsBildirimSabitleri{};
        m_sabitler.meslek = kVarsayilanMeslek;
        ui::messageBox(QStringLiteral("Sabit bilgiler okunamadı:\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       kBaslik);
    }
    // The occupation is copied to the variable shared with the one-by-one steps, so it has to
    // follow every reload.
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
    // The picker hands nothing back here; the month is read from the session, so leaving the
    // picker without a choice simply shows the current month again.
    const OturumBilgisi& o = oturum();
    m_secilenAy->setText(QStringLiteral("%1/%2").arg(o.gIslemYili).arg(AyAdi(o.gIslemAyi)));
}

void Frm_IseGirisCikisIslemi::CmdOgrGoster_Click()
{
    // The guarded pointer is needed because the window may be destroyed while its own loop runs;
    // it then turns null instead of dangling.
    QPointer<QWidget> pencere = PencereOlustur(kOgrenciSecimPenceresi, this,
                                               {{QString::fromLatin1(kIslemTuruOzelligi), m_islemTuru}});
    auto* dialog = qobject_cast<QDialog*>(pencere.data());
    if (!dialog) {
        // The registry may give nothing or a widget that is not a dialog. Deleting covers both, as
        // deleting null has no effect.
        delete pencere.data();
        ui::messageBox(QStringLiteral("Öğrenci seçimi penceresi bu kurulumda bulunmuyor."), ui::Buttons::Ok,
                       ui::Icon::Warning, kBaslik);
        return;
    }
    // The selection writes its ticked rows into SpOgrenci itself.
    dialog->exec();
    if (!pencere)
        return;
    // A window that the registry keeps as a single instance is left alive for its next opening;
    // others are released here.
    if (!TekPencereOrnegiMi(pencere))
        pencere->deleteLater();
}

void Frm_IseGirisCikisIslemi::CmdSabitler_Click()
{
    {
        // The inner block destroys the constants window before the reload below opens the database
        // again.
        Frm_IseGirisCikisSabitler pencere(this);
        pencere.exec();
    }
    SabitleriYukle();
    // Only the captions are refreshed, so students already chosen stay in the list, unlike after a
    // mode switch.
    m_liste->setText(0, 2, QStringLiteral("Numara"));
    m_liste->setText(0, 9, m_islemTuru == u"G" ? QStringLiteral("İşe Başlama Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
}

void Frm_IseGirisCikisIslemi::baglantiHatasi()
{
    tektek::SgkBaglantiHatasiGoster();
}

// Loads SGK's login page and returns whether that worked. A failed load is reported here, so
// callers need no message of their own; a missing browser returns false silently. The check run
// also receives this as its way back to the login page.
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
    // The login page is loaded only when the browser is elsewhere. The comparison is exact, so an
    // address with anything appended counts as elsewhere.
    if (m_web->LocationURL() != tektek::SgkSayfasi(tektek::sayfa::Giris) && !AnaSayfa())
        return;
    SgkGirisBilgisi& g = sgkGiris();
    // Earlier credentials and the confirmed flag are dropped before the window opens; otherwise a
    // cancelled login would still look confirmed from the previous time.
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
    // The submitted login has to finish before the next navigation, which would otherwise
    // interrupt it.
    m_web->WaitUntilNotBusy();
    const QString sayfa = m_islemTuru == u"G" ? tektek::sayfa::IseGiris : tektek::sayfa::IstenAyrilis;
    m_web->Navigate(QUrl(tektek::SgkSayfasi(sayfa)));
    m_web->WaitUntilNotBusy();
    if (!m_web->LastLoadOk())
        baglantiHatasi();
}

// The values fill the struct by position, so their order must match its fields. Columns 5 to 7
// (class, field, branch) are not needed by the pages. Only the identity number and the date are
// trimmed; the student number stays as stored because it is used for the lookup.
EskiListeSatiri Frm_IseGirisCikisIslemi::listeSatiri(int satir) const
{
    auto h = [&](int k) { return m_liste->text(satir, k); };
    return {h(2), h(3), h(4), h(8).trimmed(), h(9).trimmed(), h(10), h(11)};
}

// An unreadable or empty date stops the step; an unusual one only asks. An entry dated today asks
// and one dated tomorrow passes, while an exit dated today passes and one dated tomorrow asks.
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
    // The step works on the active row alone; the tick in column 1 plays no part. With an empty
    // list maxRows is 0, so no row passes and the selection is offered. The method then ends, and
    // the user starts the step again once a row is chosen.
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
    // The optional lets the busy cursor be conditional and still last to the end of the method,
    // for an exit only.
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
        // A load can succeed and still land elsewhere, for example on the login page after the
        // session has expired. Nothing is filled then.
        if (m_web->LocationURL() != adres)
            return;
    }
    const EskiListeSatiri s = listeSatiri(satir);
    EskiDoldurma d;
    d.sabitler = m_sabitler;
    // Handed over as a callable because loading marks the student as notified: it must run only
    // once the form is shown, not when the page turns out to be wrong. The row is captured by
    // value, while the constants and the working month are read at the time of the call.
    d.yukle = [s, giris, this] {
        try {
            return OgrenciSgkBilgileriYukle(s, m_sabitler, giris, {oturum().gIslemYili, oturum().gIslemAyi},
                                            QDate::currentDate());
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Öğrencinin bilgileri okunamadı:\n") + e.message(), ui::Buttons::Ok,
                           ui::Icon::Critical, kBaslik);
            // The default result has bulundu false, so a database error reaches the filler as a
            // student that was not found.
            return OgrenciSgkBilgisi{};
        }
    };
    const QString sgk = tektek::SgkAdresi();
    sayfaSonucu(giris ? EskiGirisFormuDoldur(*m_web, sgk, s, d) : EskiCikisFormuDoldur(*m_web, sgk, s, d));
}

// A missing province or district is reported after the form was filled, so the student's data has
// already been loaded by then and the user completes the address on the page.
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
    m_kontrolCerceve->Ac(m_islemTuru == u"G");
}

void Frm_IseGirisCikisIslemi::CMD_BASLAT_Click()
{
    if (!m_web)
        return;
    const bool giris = m_islemTuru == u"G";
    // Columns 2 to 8 of the list (number, names, class, field, branch, TC); no date of its own.
    QList<QStringList> satirlar;
    // Every listed row is checked, ticked or not. Column k lands at index k - 2, so the identity
    // number from column 8 is at index 6.
    for (int r = 1; r <= m_liste->maxRows(); ++r) {
        QStringList hucreler;
        for (int k = 2; k <= 8; ++k)
            hucreler << m_liste->text(r, k);
        satirlar << hucreler;
    }
    // This window reads fewer of the result page's lines than the one-by-one window.
    m_kontrolCerceve->Baslat(*m_web, giris, satirlar, [this] { return AnaSayfa(); }, giris ? 23 : 18);
}

void Frm_IseGirisCikisIslemi::CMD_LISTE_Click()
{
    m_kontrolCerceve->Yazdir(m_islemTuru);
}

void Frm_IseGirisCikisIslemi::CmdCikis_Click()
{
    close();
}

// Runs modally inside the browser's new-window handler, so this window continues only after the
// other one closes.
void Frm_IseGirisCikisIslemi::yeniPencere(browser::WebBrowser* yeni)
{
    // A page opened a window: another instance shows that page, bound to the browser objects
    // while it is open; this window's page stays as it is.
    auto* pencere = new Frm_IseGirisCikisIslemi(parentWidget());
    pencere->Action = QStringLiteral("PELVANOR");
    // Set before any binding, so that the instance uses the page's own browser instead of creating
    // one.
    pencere->m_web = yeni;
    pencere->m_tarayiciYeri.TarayiciyiAl(yeni);
    EOkul().setWebBrowser(yeni);
    // The qualified call skips this class's exec, whose Form_Load would navigate the new browser
    // to the login page and lose the opened page.
    pencere->QDialog::exec();
    delete pencere;
    // Must follow the delete: the other instance's destructor clears the shared binding, and this
    // call points it back at this window's browser.
    TarayiciyiBagla();
}

}  // namespace nuvri
