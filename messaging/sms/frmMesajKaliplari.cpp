/*
 * Two dialogs maintain and pick ready-made SMS texts from the database behind smsDb(). The list
 * window opens that database when built and closes it in done(); the entry window opens nothing
 * itself and relies on the list window being open around it. Adding and changing both go through
 * the entry window, and the grid is reread after a save, so rows come from the database and not
 * from the edit boxes. Choosing a row copies its texts into members that the caller reads once the
 * window has closed.
 */
#include "messaging/sms/frmMesajKaliplari.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsKaliplari.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Grid columns count from 1, and these values must follow the order of the headings given in the
// constructor.
enum Sutun { KisaIsim = 1, Kimlik = 2, Kalip = 3, Baslik = 4 };

// Keeps the box within `sinir` characters whatever arrives; no key is refused.
void sinirla(QPlainTextEdit* kutu, int sinir)
{
    // Setting the text inside this handler fires textChanged again; that nested run finds exactly
    // `sinir` characters and returns, which ends the recursion.
    QObject::connect(kutu, &QPlainTextEdit::textChanged, kutu, [kutu, sinir] {
        const QString metin = kutu->toPlainText();
        if (metin.size() <= sinir)
            return;
        // Read before the text is replaced, since setPlainText moves the cursor to the start. With
        // a limit of 10, a paste ending at 12 puts the cursor at 10; typing at 5 in a full box
        // keeps it at 5 and drops the last character.
        const int yer = std::min(kutu->textCursor().position(), sinir);
        kutu->setPlainText(metin.left(sinir));
        QTextCursor imlec = kutu->textCursor();
        imlec.setPosition(yer);
        kutu->setTextCursor(imlec);
    });
}

void veritabaniHatasi(const db::Error& e)
{
    ui::messageBox(QStringLiteral("Mesaj havuzu kaydedilemedi.\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("UYARI"));
}

} // namespace

frmMesajKaliplari::frmMesajKaliplari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMesajKaliplari"));
    setWindowTitle(QStringLiteral("Mesaj Havuzu"));
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("spMesaj"),
                                   {QStringLiteral("Mesaj Adı"), QStringLiteral("No"), QStringLiteral("Mesaj"),
                                    QStringLiteral("Başlık")},
                                   {24, 6, 60, 30});
    // The id column is hidden but still filled, because etkinId() reads the row's key from it.
    m_liste->setColHidden(Kimlik, true);
    m_liste->setRowMode(true);
    auto* tamamDugmesi = DugmeOlustur(this, QStringLiteral("Tamam"), QStringLiteral("cmdOK"));
    auto* iptal = DugmeOlustur(this, QStringLiteral("İptal"), QStringLiteral("cmdCancel"));
    auto* ekleDugmesi = DugmeOlustur(this, QStringLiteral("Ekle"), QStringLiteral("cmdEkle"));
    // Kept as a member because KaliplariListele() switches it on and off with the list's content.
    m_duzelt = DugmeOlustur(this, QStringLiteral("Düzelt"), QStringLiteral("cmdDuzelt"));
    auto* silDugmesi = DugmeOlustur(this, QStringLiteral("Sil"), QStringLiteral("cmdSil"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(ekleDugmesi);
    dugmeler->addWidget(m_duzelt);
    dugmeler->addWidget(silDugmesi);
    dugmeler->addStretch();
    dugmeler->addWidget(tamamDugmesi);
    dugmeler->addWidget(iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_liste, 1);
    duzen->addLayout(dugmeler);

    connect(tamamDugmesi, &QPushButton::clicked, this, &frmMesajKaliplari::tamam);
    // Rows count from 1, so a double click reported on row 0 must not choose anything.
    connect(m_liste, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int) {
        if (satir > 0)
            tamam();
    });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(ekleDugmesi, &QPushButton::clicked, this, &frmMesajKaliplari::ekle);
    connect(m_duzelt, &QPushButton::clicked, this, &frmMesajKaliplari::duzelt);
    connect(silDugmesi, &QPushButton::clicked, this, &frmMesajKaliplari::sil);
    tamamDugmesi->setDefault(true);
    resize(720, 440);

    // Opening comes before listing, as the list is read only while gSmsDbAcik is set. The argument
    // matches the one passed on closing in done().
    SMSVeritabaniAc(1);
    KaliplariListele();
}

// Rebuilds the whole grid. With the database closed the list stays empty instead of failing, and
// the cursor returns to the first row after each reload.
void frmMesajKaliplari::KaliplariListele()
{
    m_liste->setMaxRows(0);
    QList<SmsKalibi> kaliplar;
    if (smsAyarlari().gSmsDbAcik)
        kaliplar = SmsKaliplariniOku(smsDb());
    m_liste->setMaxRows(int(kaliplar.size()));
    for (int i = 0; i < kaliplar.size(); ++i) {
        const SmsKalibi& k = kaliplar[i];
        m_liste->setText(i + 1, KisaIsim, k.kisaIsim);
        m_liste->setText(i + 1, Kimlik, QString::number(k.mesajId));
        m_liste->setText(i + 1, Kalip, k.kalip);
        m_liste->setText(i + 1, Baslik, k.baslik);
    }
    if (!kaliplar.isEmpty())
        m_liste->goToCell(1, KisaIsim);
    // Only changing is disabled on an empty list; deleting stays enabled and relies on etkinId()
    // giving 0.
    m_duzelt->setEnabled(!kaliplar.isEmpty());
}

// Returns 0 when no data row is active or the cell holds no number, so callers treat only ids
// above 0 as a template.
qint32 frmMesajKaliplari::etkinId() const
{
    const int satir = m_liste->activeRow();
    if (satir < 1 || satir > m_liste->maxRows())
        return 0;
    return m_liste->text(satir, Kimlik).toInt();
}

// Closes with OK even when no row is active; MESAJ and MesajBasligi then stay empty.
void frmMesajKaliplari::tamam()
{
    const int satir = m_liste->activeRow();
    if (satir >= 1 && satir <= m_liste->maxRows() && m_liste->activeCol() >= 1) {
        m_mesaj = m_liste->text(satir, Kalip);
        m_baslik = m_liste->text(satir, Baslik);
    }
    m_ok = true;
    accept();
}

// Runs the entry window modally. The answer comes from its OK(), which is set only after a
// successful save, and an id of 0 means a new template.
bool frmMesajKaliplari::girisGoster(qint32 mesajId)
{
    frmMesajKaliplariGiris giris(this);
    giris.setSMS_ID(mesajId);
    giris.exec();
    return giris.OK();
}

void frmMesajKaliplari::ekle()
{
    if (girisGoster(0))
        KaliplariListele();
}

void frmMesajKaliplari::duzelt()
{
    const qint32 id = etkinId();
    // The check on the id matters: passing 0 on would open the window for a new template.
    if (id > 0 && girisGoster(id))
        KaliplariListele();
}

void frmMesajKaliplari::sil()
{
    const qint32 id = etkinId();
    if (id <= 0)
        return;
    if (ui::messageBox(QString::number(m_liste->activeRow()) +
                           QStringLiteral(". satırdaki mesajı silmek istediğinizden emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Warning, QStringLiteral("UYARI")) != ui::Answer::Yes)
        return;
    try {
        // A false result leaves the grid as it is. After a database error the list is reread, so
        // it shows what is really stored.
        if (!SmsKalibiSil(smsDb(), id))
            return;
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
    }
    KaliplariListele();
}

// accept(), reject() and the title bar's close button all end here, so the database is closed
// whichever way the user leaves.
void frmMesajKaliplari::done(int sonuc)
{
    SMSVeritabaniKapat(1);
    QDialog::done(sonuc);
}

frmMesajKaliplariGiris::frmMesajKaliplariGiris(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMesajKaliplariGiris"));
    setWindowTitle(QStringLiteral("Mesaj Kalıpları"));
    m_aciklama = new QLineEdit(this);
    m_aciklama->setObjectName(QStringLiteral("txtAciklama"));
    m_aciklama->setMaxLength(50);
    m_kutular.Text2 = new QPlainTextEdit(this);
    m_kutular.Text2->setObjectName(QStringLiteral("txtMesajBaslik"));
    m_kutular.Text1 = new QPlainTextEdit(this);
    m_kutular.Text1->setObjectName(QStringLiteral("txtMesaj"));
    // The limit is connected before the counter, and slots run in connection order, so the counter
    // sees text already cut to size.
    for (QPlainTextEdit* k : {m_kutular.Text1, m_kutular.Text2}) {
        k->setTabChangesFocus(true);
        sinirla(k, kSmsKutuSiniri);
        connect(k, &QPlainTextEdit::textChanged, this, &frmMesajKaliplariGiris::KalipSayaciGuncelle);
    }
    // Room for three lines of text plus 12 pixels for the frame and margins.
    m_kutular.Text2->setMaximumHeight(m_kutular.Text2->fontMetrics().lineSpacing() * 3 + 12);
    m_kutular.Label2 = new QLabel(this);
    m_kutular.Label2->setObjectName(QStringLiteral("Label2"));
    m_kutular.Command2 = DugmeOlustur(this, QStringLiteral("Kaydet"), QStringLiteral("cmdSave"));
    auto* iptal = DugmeOlustur(this, QStringLiteral("İptal"), QStringLiteral("cmdCancel"));

    auto* aciklamaEtiketi = new QLabel(QStringLiteral("Mesaj Havuzundaki ismi : (Sadece mesajı tanıma amaçlıdır)"), this);
    aciklamaEtiketi->setBuddy(m_aciklama);
    auto* baslikEtiketi = new QLabel(QStringLiteral("Başlık :"), this);
    baslikEtiketi->setBuddy(m_kutular.Text2);
    auto* mesajEtiketi = new QLabel(QStringLiteral("Mesaj :"), this);
    mesajEtiketi->setBuddy(m_kutular.Text1);
    auto* sayacSatiri = new QHBoxLayout;
    sayacSatiri->addWidget(mesajEtiketi);
    sayacSatiri->addStretch();
    sayacSatiri->addWidget(m_kutular.Label2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_kutular.Command2);
    dugmeler->addWidget(iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(aciklamaEtiketi);
    duzen->addWidget(m_aciklama);
    duzen->addWidget(baslikEtiketi);
    duzen->addWidget(m_kutular.Text2);
    duzen->addLayout(sayacSatiri);
    duzen->addWidget(m_kutular.Text1, 1);
    duzen->addLayout(dugmeler);

    connect(m_kutular.Command2, &QPushButton::clicked, this, &frmMesajKaliplariGiris::kaydet);
    connect(iptal, &QPushButton::clicked, this, [this] {
        m_ok = false;
        reject();
    });
    m_kutular.Command2->setDefault(true);
    resize(560, 400);
    // Must stay last, since it writes to the boxes and the counter label. It leaves the window
    // ready for a new template if no id is set afterwards.
    setSMS_ID(0);
}

// A stored id fills all three boxes; 0 or less clears name and message and puts in the default
// header. An id that is not found leaves the boxes as they are.
void frmMesajKaliplariGiris::setSMS_ID(qint32 id)
{
    m_id = id;
    std::optional<SmsKalibi> kalip;
    if (id > 0 && smsAyarlari().gSmsDbAcik)
        kalip = SmsKalibiOku(smsDb(), id);
    if (kalip) {
        m_aciklama->setText(kalip->kisaIsim);
        m_kutular.Text2->setPlainText(kalip->baslik);
        m_kutular.Text1->setPlainText(kalip->kalip);
    } else if (id <= 0) {
        m_aciklama->clear();
        m_kutular.Text1->clear();
        m_kutular.Text2->setPlainText(SMSBaslikOku());
    }
    // Called directly because textChanged may not fire when the new texts equal the old ones.
    KalipSayaciGuncelle();
}

void frmMesajKaliplariGiris::KalipSayaciGuncelle()
{
    m_kutular.Label2->setText(QString::number(SMSSayacDegeri(smsAyarlari().gUzunMesaj, kSmsKutuSiniri,
                                                             int(m_kutular.Text1->toPlainText().size()),
                                                             int(m_kutular.Text2->toPlainText().size()))));
}

// The window stays open, with the typed text kept, unless the result is Kaydedildi. The header
// goes before the message in the argument list.
void frmMesajKaliplariGiris::kaydet()
{
    try {
        if (SmsKalibiKaydet(smsDb(), m_id, m_aciklama->text(), m_kutular.Text2->toPlainText(),
                            m_kutular.Text1->toPlainText()) != SmsKalipKayitSonucu::Kaydedildi)
            return;
    } catch (const db::Error& e) {
        veritabaniHatasi(e);
        return;
    }
    m_ok = true;
    accept();
}

} // namespace nuvri
