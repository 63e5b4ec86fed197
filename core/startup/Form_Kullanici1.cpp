/*
 * Lets a user with the write right manage the program's users and what each may enter or change.
 * The list on the left picks a user, and the grid on the right is refilled with that user's
 * rights, one row for each menu item. Ticks live only in the grid until the save writes them,
 * while adding a user, changing a password and deleting go to the year database at once. Two
 * pieces of state tie the methods together: m_dolduruluyor silences the change signals while code
 * fills the controls, and the enabled save button marks unsaved ticks, which the exit asks about.
 */
#include "core/startup/Form_Kullanici1.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/KullanimHaritasi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Form_SifreDegistir1.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

void veritabaniHatasi(const db::Error& e)
{
    ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
}

}  // namespace

// Takes the session's write right while the window is built. Saving, adding, changing a password
// and deleting each check it first; the two buttons that tick a whole column do not, since their
// ticks still have to pass the save.
Form_Kullanici1::Form_Kullanici1(QWidget* parent)
    : QDialog(parent)
    , m_yazmaHakki(oturum().gYazmaHakki)
{
    setObjectName(QStringLiteral("Form_Kullanici1"));
    setWindowTitle(QStringLiteral("Kullanıcı Hakları"));

    auto* listeEtiketi = new QLabel(QStringLiteral("Kullanıcı Adı"), this);
    listeEtiketi->setObjectName(QStringLiteral("Label1"));
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("LstKullanici"));
    auto* hakEtiketi = new QLabel(QStringLiteral("Programlar ve Kullanıcı Hakları"), this);
    hakEtiketi->setObjectName(QStringLiteral("Label2"));
    m_sp1 = new grid::SpreadGrid(this);
    m_sp1->setObjectName(QStringLiteral("Sp1"));
    // The column numbers are fixed across the class: 1 is the item's title, 2 the right to enter
    // and 3 the right to change. Row 0 holds the headings, so data rows start at 1.
    m_sp1->setMaxCols(3);
    m_sp1->setText(0, 1, QStringLiteral("Program"));
    m_sp1->setText(0, 2, QStringLiteral("Giriş"));
    m_sp1->setText(0, 3, QStringLiteral("Değiştirme"));
    m_sp1->setColumnType(2, grid::CellType::Check);
    m_sp1->setColumnType(3, grid::CellType::Check);
    m_sp1->setColWidth(1, 60);
    m_sp1->setColWidth(2, 8);
    m_sp1->setColWidth(3, 10);
    m_sp1->setEditMode(true);

    m_kaydet = DugmeOlustur(this, QStringLiteral("K&ayıt"), QStringLiteral("CmdKaydet"));
    m_yeni = DugmeOlustur(this, QStringLiteral("Yeni Kullanıcı Aç"), QStringLiteral("cmdYeniKullanici"));
    m_sifre = DugmeOlustur(this, QStringLiteral("Şifresini Değiştir"), QStringLiteral("cmSifreDegistir"));
    m_sil = DugmeOlustur(this, QStringLiteral("Kullanıcı Sil"), QStringLiteral("Cmd_Sil"));
    m_tumGiris = DugmeOlustur(this, QStringLiteral("Giriş Haklarını Ver"), QStringLiteral("cmdTumGiris"));
    m_tumDegisiklik =
        DugmeOlustur(this, QStringLiteral("Değiştirme Haklarını Ver"), QStringLiteral("cmdTumDegisiklik"));
    m_menuListesi = DugmeOlustur(this, QStringLiteral("&Menü Listesi"), QStringLiteral("Command1"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çı&kış"), QStringLiteral("Cikis"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(listeEtiketi);
    sol->addWidget(m_liste, 1);
    for (QPushButton* d : {m_yeni, m_sifre, m_sil})
        sol->addWidget(d);
    auto* sag = new QVBoxLayout;
    sag->addWidget(hakEtiketi);
    sag->addWidget(m_sp1, 1);
    auto* alt = new QHBoxLayout;
    for (QPushButton* d : {m_tumGiris, m_tumDegisiklik, m_menuListesi})
        alt->addWidget(d);
    alt->addStretch();
    alt->addWidget(m_kaydet);
    alt->addWidget(m_cikis);
    sag->addLayout(alt);
    auto* duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 1);
    duzen->addLayout(sag, 3);
    resize(920, 600);

    // Clearing and refilling the list also moves the current row. The flag keeps those moves from
    // reading the rights again for rows the user did not pick.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this] {
        if (!m_dolduruluyor)
            HakTablosuDoldur();
    });
    // Only a tick changed by hand makes the table count as unsaved; the same signal raised during
    // a fill is ignored.
    connect(m_sp1, &grid::SpreadGrid::cellChanged, this, [this](int, int kolon) {
        if (!m_dolduruluyor && (kolon == 2 || kolon == 3))
            m_kaydet->setEnabled(true);
    });
    connect(m_kaydet, &QPushButton::clicked, this, [this] { CmdKaydet_Click(); });
    connect(m_yeni, &QPushButton::clicked, this, &Form_Kullanici1::cmdYeniKullanici_Click);
    connect(m_sifre, &QPushButton::clicked, this, &Form_Kullanici1::cmSifreDegistir_Click);
    connect(m_sil, &QPushButton::clicked, this, &Form_Kullanici1::Cmd_Sil_Click);
    connect(m_tumGiris, &QPushButton::clicked, this, &Form_Kullanici1::cmdTumGiris_Click);
    connect(m_tumDegisiklik, &QPushButton::clicked, this, &Form_Kullanici1::cmdTumDegisiklik_Click);
    connect(m_menuListesi, &QPushButton::clicked, this, &Form_Kullanici1::Command1_Click);
    connect(m_cikis, &QPushButton::clicked, this, &Form_Kullanici1::Cikis_Click);
}

void Form_Kullanici1::showEvent(QShowEvent* e)
{
    // A window can be shown more than once, for example after being hidden. Loading only the first
    // time keeps a later show from throwing away ticks not yet saved.
    if (!m_yuklendi) {
        m_yuklendi = true;
        FormuEkranaOrtala(this);
        FormYukle();
    }
    QDialog::showEvent(e);
}

void Form_Kullanici1::FormYukle()
{
    // VeritabaniAc starts by closing whatever is open, which would roll back a pending
    // transaction, so it is called only when the year database is not open.
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
    KullaniciListesiDoldur(oturum().gKullaniciAdi);
    // Must follow the list, because the table is read for the user selected there. The save button
    // is switched off last, so the window starts with nothing unsaved.
    HakTablosuDoldur();
    m_kaydet->setEnabled(false);
}

// Fills the list and selects the given user, ignoring case, so "yonetici" finds "YONETICI". When
// no name matches, this method selects no row.
void Form_Kullanici1::KullaniciListesiDoldur(const QString& secilecek)
{
    m_dolduruluyor = true;
    m_liste->clear();
    QStringList adlar;
    try {
        adlar = KullaniciAdlari(ogrenciDb());
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
    }
    // After a database error or with an empty users table, the wanted name alone is listed, so the
    // list is not left blank.
    if (adlar.isEmpty())
        adlar << secilecek;
    m_liste->addItems(adlar);
    for (int i = 0; i < m_liste->count(); ++i) {
        if (m_liste->item(i)->text().compare(secilecek, Qt::CaseInsensitive) == 0) {
            m_liste->setCurrentRow(i);
            break;
        }
    }
    m_dolduruluyor = false;
}

// Gives an empty string when no row is current; the delete relies on this to stop early.
QString Form_Kullanici1::SeciliKullanici() const
{
    const QListWidgetItem* oge = m_liste->currentItem();
    return oge ? oge->text() : QString();
}

void Form_Kullanici1::HakTablosuDoldur()
{
    m_dolduruluyor = true;
    const QString kullanici = SeciliKullanici();
    const int son = oturum().gSonMenuSirasi;
    // The former user's rows go before anything is read, so a failing database cannot leave them
    // standing under the new name.
    m_sp1->setMaxRows(0);
    int satir = 0;
    try {
        db::Database& vt = ogrenciDb();
        for (const MenuOgesi& oge : menuOgeleri()) {
            // Stops at the first item beyond the session's last menu index, which relies on the
            // items coming in ascending order. With a last index of 40, item 41 ends the loop and
            // nothing after it is looked at.
            if (oge.sira > son)
                break;
            // Listing never writes: a missing pair shows what its first lookup will store.
            const Haklar h = HakOku(vt, kullanici, oge.baslik);
            // The grid grows by one row before the row is filled, so the first item lands in row
            // 1. An error midway leaves the rows read so far.
            m_sp1->setMaxRows(++satir);
            m_sp1->setText(satir, 1, oge.baslik);
            // The title is locked because the save reads it back from this cell to say which item
            // the rights belong to.
            m_sp1->setLocked(satir, 1, true);
            m_sp1->setChecked(satir, 2, h.giris);
            m_sp1->setChecked(satir, 3, h.yazma);
        }
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
    }
    m_dolduruluyor = false;
}

// Returns true only when the rights were written. On a missing right or a database error the save
// button stays as it was, so the ticks still count as unsaved and the exit can hold the window
// open.
bool Form_Kullanici1::CmdKaydet_Click()
{
    if (!YazmaHakkiKontrol(m_yazmaHakki))
        return false;
    QList<HakSatiri> satirlar;
    // Sends all rows of the table, changed or not, for the selected user.
    for (int r = 1; r <= m_sp1->maxRows(); ++r)
        satirlar.append({m_sp1->text(r, 1), m_sp1->isChecked(r, 2), m_sp1->isChecked(r, 3)});
    try {
        HaklariKaydet(ogrenciDb(), SeciliKullanici(), satirlar);
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
        return false;
    }
    m_kaydet->setEnabled(false);
    return true;
}

// Leaves both entries in the members without judging them; each caller compares them in its own
// way.
void Form_Kullanici1::sifreleriSor()
{
    const auto [birinci, ikinci] = YeniSifreSor(this);
    YeniSifre1 = birinci;
    Yenisifre2 = ikinci;
}

void Form_Kullanici1::cmdYeniKullanici_Click()
{
    if (!YazmaHakkiKontrol(m_yazmaHakki))
        return;
    QString ad;
    if (!ui::dialogs().input(QStringLiteral("Yeni Kullanıcı Adı:"), QString(), ad))
        return;
    // Trimmed again after the cut, since the cut can end on a blank: with a limit of 9, "Ogretmen
    // Bir" becomes "Ogretmen " and then "Ogretmen". Doing this before the lookup means the name
    // checked is the name stored.
    ad = ad.trimmed().left(kKullaniciAdiUzunlugu).trimmed();
    if (ad.isEmpty())
        return;
    try {
        // Checked before the passwords are asked for, so nobody types them for a name already
        // taken.
        if (KullaniciVarMi(ogrenciDb(), ad)) {
            ui::messageBox(QStringLiteral("Bu isimde bir kullanıcı mevcut !"));
            return;
        }
        sifreleriSor();
        // Two empty entries are equal and pass this test, which is why the test for emptiness
        // below is still needed.
        if (YeniSifre1 != Yenisifre2) {
            ui::messageBox(QStringLiteral("İki Şifre Aynı Değil !") + QLatin1Char('\n') +
                           QStringLiteral("Şifre Değişiklik İşlemi İptal Edildi."));
            return;
        }
        if (YeniSifre1.trimmed().isEmpty()) {
            // "İptal" hands over two empty entries: no user without a password.
            ui::messageBox(QStringLiteral("Şifre girilmediği için yeni kullanıcı açılmadı."),
                           ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("AÇIKLAMA"));
            return;
        }
        KullaniciEkle(ogrenciDb(), ad, YeniSifre1);
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
        return;
    }
    YeniSifre1.clear();
    Yenisifre2.clear();
    m_liste->addItem(ad);
    // Selecting the new row raises the list's signal with the flag off, which loads the new user's
    // rights into the grid, ready for ticking.
    m_liste->setCurrentRow(m_liste->count() - 1);
    ui::messageBox(QStringLiteral("Yeni Kullanıcı Açıldı.") + QLatin1Char('\n') +
                   QStringLiteral("Şimdi bu kullanıcının haklarını verebilirsiniz."));
}

void Form_Kullanici1::cmSifreDegistir_Click()
{
    if (!YazmaHakkiKontrol(m_yazmaHakki))
        return;
    sifreleriSor();
    const QString birinci = YeniSifre1;
    const QString ikinci = Yenisifre2;
    // The entries move to local variables and the members are emptied before any check, so every
    // way out of this method leaves them empty.
    YeniSifre1.clear();
    Yenisifre2.clear();
    if (birinci.trimmed().isEmpty() || ikinci.trimmed().isEmpty() || birinci.trimmed() != ikinci.trimmed()) {
        ui::messageBox(QStringLiteral("Geçersiz Şifre Değişimi. Şifre Değiştirme İşlemi İptal Edildi. "),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("AÇIKLAMA"));
        return;
    }
    bool degisti = false;
    try {
        // A false result means no password was changed although the database raised no error; the
        // message below tells the two outcomes apart.
        degisti = SifreDegistir(ogrenciDb(), SeciliKullanici().trimmed(), birinci);
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
        return;
    }
    ui::messageBox(degisti ? QStringLiteral("Şifre Değişikliği Başarıyla Tamamlandı!")
                           : QStringLiteral("Şifre Değişikliği Gerçekleştirilemedi!"));
}

void Form_Kullanici1::Cmd_Sil_Click()
{
    if (!YazmaHakkiKontrol(m_yazmaHakki))
        return;
    const QString ad = SeciliKullanici();
    if (ad.isEmpty())
        return;
    const QString soru = QStringLiteral(" ' ") + ad + QStringLiteral(" ' ") +
                         QStringLiteral(" isimli kullanıcıyı silmek istediğinizde eminmisiniz ?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("UYARI"), 2) !=
        ui::Answer::Yes)
        return;
    KullaniciSilSonucu sonuc = KullaniciSilSonucu::Bulunamadi;
    try {
        sonuc = KullaniciSil(ogrenciDb(), ad);
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
        return;
    }
    // The deletion itself refuses to remove the last remaining user and reports it with this
    // value. Any other result, a user not found included, goes on to the reload.
    if (sonuc == KullaniciSilSonucu::SonKullanici) {
        ui::messageBox(QStringLiteral("Sadece bir kullanıcı var. Silinemez."), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("UYARI"));
        return;
    }
    // Rereads the list from the database, selects the logged-in user again and switches the save
    // button off.
    FormYukle();
}

void Form_Kullanici1::cmdTumGiris_Click()
{
    tumunuIsaretle(2, m_tumGiris, QStringLiteral("Giriş Haklarını Ver"), QStringLiteral("Giriş Haklarını Al"));
}

void Form_Kullanici1::cmdTumDegisiklik_Click()
{
    tumunuIsaretle(3, m_tumDegisiklik, QStringLiteral("Değiştirme Haklarını Ver"),
                   QStringLiteral("Değiştirme Haklarını Al"));
}

// The caption is the button's only memory of what the next press does. Showing `ver`, it ticks the
// column and changes to `al`; the next press clears the column and changes back. The `ver` text
// must match the caption given in the constructor, or the first press would clear instead of tick.
void Form_Kullanici1::tumunuIsaretle(int kolon, QPushButton* d, const QString& ver, const QString& al)
{
    const bool isaretle = d->text() == ver;
    m_dolduruluyor = true;
    for (int r = 1; r <= m_sp1->maxRows(); ++r)
        m_sp1->setChecked(r, kolon, isaretle);
    m_dolduruluyor = false;
    d->setText(isaretle ? al : ver);
    // Needed here because the flag kept the cell signals from enabling the save while the column
    // was being set.
    m_kaydet->setEnabled(true);
}

void Form_Kullanici1::Command1_Click()
{
    KullanimHaritasiGoster(*m_sp1, this);
}

// Decides whether the window may close, for both the exit button and the title bar. A disabled
// save button means nothing is unsaved, so no question is asked.
bool Form_Kullanici1::cikabilirMi()
{
    if (!m_kaydet->isEnabled())
        return true;
    switch (ui::messageBox(QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi ?"),
                           ui::Buttons::YesNoCancel, ui::Icon::Question)) {
    // The answer is the save's own result: if saving fails, the window stays open with its ticks.
    case ui::Answer::Yes: return CmdKaydet_Click();
    case ui::Answer::No: return true;
    default: return false;
    }
}

void Form_Kullanici1::Cikis_Click()
{
    if (cikabilirMi())
        accept();
}

void Form_Kullanici1::closeEvent(QCloseEvent* e)
{
    // A close event that arrives once the window is already hidden, as after accept, is let
    // through without asking the same question twice.
    if (!isVisible() || cikabilirMi()) {
        e->accept();
        return;
    }
    e->ignore();
}

}  // namespace nuvri
