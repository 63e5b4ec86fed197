/*
 * Shows the works stored at the service in a grid and, once the typed password matches the
 * selected row's, downloads or deletes that work. The list is requested once, just after the first
 * showing, and again after a successful delete; m_calismalar holds the same works in grid order,
 * so a row number serves as the index of both. Both buttons go through dogrulanmisCalisma first,
 * then a question, then the service call. The calls run on the window's own thread, and progress
 * texts are painted from inside the download through DurumGoster.
 */
#include "maintenance/cevrimici/frmReceiveCalismaFromKemru.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

namespace {

const QString kDikkat = QStringLiteral("!!!! DİKKAT !!!!");

// The download's question names the current school; a work of another school or year gets a
// question of its own naming those files.
QString digerDosyalarSorusu(const QStringList& dosyalar)
{
    // The names are cut by position: two leading characters and the four of ".MDB" make the six
    // taken off. "OG12024.MDB" has 11 characters, so mid(2, 5) gives "12024"; its last four are
    // the year 2024 and the rest is school 1, shown as "1 nolu okul, 2024-2025". The cut relies on
    // CalismaAc having refused names of another form.
    QStringList satirlar;
    for (const QString& ad : dosyalar) {
        const QString rakamlar = ad.mid(2, ad.size() - 6);
        const QString yil = rakamlar.right(4);
        satirlar << QStringLiteral("%1  (%2 nolu okul, %3-%4)")
                        .arg(ad, rakamlar.left(rakamlar.size() - 4), yil, QString::number(yil.toInt() + 1));
    }
    return QStringLiteral("İNTERNETTEN ALINAN ÇALIŞMADA ŞU AN ÇALIŞTIĞINIZ OKUL VE YIL DIŞINDA BİLGİLER DE VAR:\n\n") +
           satirlar.join(u'\n') +
           QStringLiteral("\n\nBU DOSYALARIN YERİNE DE İNTERNET ÜZERİNDEN ALINAN BİLGİLER YAZILACAKTIR.\n\n\n"
                          "DEVAM ETMEK İSTEDİĞİNİZDEN EMİN MİSİNİZ ?");
}

}  // namespace

frmReceiveCalismaFromKemru::frmReceiveCalismaFromKemru(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceiveCalismaFromKemru"));
    setWindowTitle(QStringLiteral("İnternet üzerinde saklanan çalışmaların geriye yüklenmesi"));
    // Runs when the window is built, before the list is requested, so it takes effect even if the
    // user leaves without downloading.
    VeritabaniKapat();

    auto* ana = new QVBoxLayout(this);
    auto* aciklama = new QLabel(QStringLiteral("Bu bölümde daha önce internet üzerine aktardığınız bilgiler seçtiğiniz çalışma "
                                               "üzerine geri alınacaktır. Üzerinde bulunduğunuz çalışmaya ait bilgilerin yerine "
                                               "internet üzerine aktardığınız bilgiler gelecektir."),
                                this);
    aciklama->setObjectName(QStringLiteral("Label1_0"));
    aciklama->setWordWrap(true);
    ana->addWidget(aciklama);

    auto* baslik = new QLabel(QStringLiteral("İnternet üzerinde bulunan çalışmalarınız"), this);
    baslik->setObjectName(QStringLiteral("Label2"));
    ana->addWidget(baslik);
    m_liste = new QTableWidget(0, 4, this);
    m_liste->setObjectName(QStringLiteral("vaSpread1"));
    m_liste->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Çalışma No"), QStringLiteral("Çalışma Adı"),
                                        QStringLiteral("Password")});
    // The passwords stay with the window's list; their column is never shown nor filled.
    m_liste->setColumnHidden(3, true);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->setColumnWidth(0, 150);
    m_liste->setColumnWidth(1, 100);
    ana->addWidget(m_liste, 1);

    auto* form = new QFormLayout;
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("txtSifre"));
    m_sifre->setMaxLength(10);
    m_sifre->setEchoMode(QLineEdit::Password);
    m_sifre->setMaximumWidth(180);
    form->addRow(QStringLiteral("Çalışma Şifresi :"), m_sifre);
    ana->addLayout(form);

    m_mesaj = new QLabel(this);
    m_mesaj->setObjectName(QStringLiteral("lblMesaj"));
    m_mesaj->hide();
    ana->addWidget(m_mesaj);

    auto* dugmeler = new QHBoxLayout;
    m_indir = new QPushButton(QStringLiteral("Bilgilerimi İnternet'den al"), this);
    m_indir->setObjectName(QStringLiteral("cmdKaydet"));
    m_sil = new QPushButton(QStringLiteral("İnternet üzerindeki Bilgiyi Si&l"), this);
    m_sil->setObjectName(QStringLiteral("cmdSil"));
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    cikis->setObjectName(QStringLiteral("Command7"));
    // Both buttons start disabled because the grid is empty; DugmeleriAyarla enables them later.
    m_indir->setEnabled(false);
    m_indir->setDefault(true);
    m_sil->setEnabled(false);
    dugmeler->addWidget(m_indir);
    dugmeler->addWidget(m_sil);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    ana->addLayout(dugmeler);

    // Only the password's changes are connected here. The row count changes in CalismaListesiAl
    // alone, which calls DugmeleriAyarla itself.
    connect(m_sifre, &QLineEdit::textChanged, this, &frmReceiveCalismaFromKemru::DugmeleriAyarla);
    connect(m_indir, &QPushButton::clicked, this, &frmReceiveCalismaFromKemru::indir);
    connect(m_sil, &QPushButton::clicked, this, &frmReceiveCalismaFromKemru::sil);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    resize(680, 460);
}

void frmReceiveCalismaFromKemru::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // A window can be shown more than once; the flag keeps later showings from asking the service
    // again and clearing a typed password.
    if (!m_listeOkundu) {
        m_listeOkundu = true;
        // The zero timer puts the request off until the event loop runs again, so the show event
        // can finish before the blocking call starts.
        QTimer::singleShot(0, this, &frmReceiveCalismaFromKemru::CalismaListesiAl);
    }
}

// Used while a call blocks the event loop: repaint draws the label at once instead of waiting for
// the loop. User input is excluded from processEvents, so a click cannot start a second download
// or a delete in the middle of the running one.
void frmReceiveCalismaFromKemru::DurumGoster(const QString& metin)
{
    m_mesaj->setText(metin);
    m_mesaj->show();
    m_mesaj->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmReceiveCalismaFromKemru::DugmeleriAyarla()
{
    // A password of blanks alone counts as empty, so "   " leaves both buttons disabled.
    const bool hazir = m_liste->rowCount() > 0 && !m_sifre->text().trimmed().isEmpty();
    m_indir->setEnabled(hazir);
    m_sil->setEnabled(hazir);
}

void frmReceiveCalismaFromKemru::CalismaListesiAl()
{
    DurumGoster(QStringLiteral("İnternet üzerindeki yedekleriniz araştırılıyor."));
    // The rows and m_calismalar are emptied together to keep row numbers and indexes in step.
    // Pointers from dogrulanmisCalisma are invalid from here on. The rows go first, so when
    // clearing the password fires textChanged, DugmeleriAyarla already sees an empty grid and
    // disables both buttons for the time of the request.
    m_liste->setRowCount(0);
    m_calismalar.clear();
    m_sifre->clear();
    CevrimiciListe liste;
    {
        // The inner scope ends the busy cursor before a message box can open.
        ui::BusyCursor kum;
        liste = CevrimiciListeAl();
    }
    // Rows are taken over even when the answer is a failure, since the list then still holds those
    // read before it.
    for (const CevrimiciCalisma& c : std::as_const(liste.calismalar)) {
        const int satir = m_liste->rowCount();
        m_liste->insertRow(satir);
        m_liste->setItem(satir, 0, new QTableWidgetItem(c.tarih));
        m_liste->setItem(satir, 1, new QTableWidgetItem(c.no));
        m_liste->setItem(satir, 2, new QTableWidgetItem(c.ad));
        m_calismalar.append(c);
    }
    // Gives the grid a current row; without one currentRow is -1 and the buttons would end
    // silently in dogrulanmisCalisma.
    if (m_liste->rowCount() > 0)
        m_liste->setCurrentCell(0, 0);
    // The failure is tested first, so it is told even when some rows were read and are now shown.
    if (!liste.basarili)
        ui::messageBox(liste.mesaj, ui::Buttons::Ok, ui::Icon::Critical);
    else if (liste.veriYok)
        ui::messageBox(QStringLiteral("Internet üzerine yüklenmiş data bulunamadı."), ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::messageBox(QStringLiteral("İnternete gönderirken girdiğiniz şifreyi kullanarak bilgilerinizi geriye "
                                      "yükleyebilirsiniz."),
                       ui::Buttons::Ok, ui::Icon::Information);
    m_mesaj->hide();
    DugmeleriAyarla();
}

// Returns a pointer into m_calismalar, good only until the list is filled again. Null means stop:
// a wrong password has been told to the user by then, a missing row is passed over silently.
const CevrimiciCalisma* frmReceiveCalismaFromKemru::dogrulanmisCalisma()
{
    const int satir = m_liste->currentRow();
    if (satir < 0 || satir >= m_calismalar.size())
        return nullptr;
    const CevrimiciCalisma& c = m_calismalar[satir];
    // The comparison is left to CevrimiciSifreUyar because the stored text may differ from the
    // typed one: a password typed as a'b is stored as a"b and must still match.
    if (!CevrimiciSifreUyar(m_sifre->text(), c.sifre)) {
        ui::messageBox(QStringLiteral("Girdiğiniz Şifre İnternet'e gönderirken kullandığınız şifreden farklıdır."),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return nullptr;
    }
    return &c;
}

// Asks up to two questions: the one about the current school before anything is downloaded, the
// other from inside CalismaIndir once the unpacked files are known. Each step that fails or is
// declined returns with the window still open.
void frmReceiveCalismaFromKemru::indir()
{
    if (!YazmaHakkiKontrol())
        return;
    const CevrimiciCalisma* calisma = dogrulanmisCalisma();
    if (!calisma)
        return;
    const OturumBilgisi& o = oturum();
    // The Turkish locale is needed for the capitals: "lisesi" becomes "LİSESİ", where the plain
    // conversion would give "LISESI".
    const QString soru = QStringLiteral("(") + o.gOkulNo + QStringLiteral(") ") +
                         QLocale(QLocale::Turkish).toUpper(o.gOkulAdi) +
                         QStringLiteral("\n\nOKULUNDA ÇALIŞMAKTASINIZ.\n\nBU OKULA AİT BİLGİLERİN YERİNE,\n\n"
                                        "İNTERNET ÜZERİNDEN ALINAN BİLGİLER YAZILACAKTIR.\n\n\n"
                                        "DEVAM ETMEK İSTEDİĞİNİZDEN EMİN MİSİNİZ ?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kDikkat, 2) != ui::Answer::Yes)
        return;
    IndirmeSonucu s;
    {
        ui::BusyCursor kum;
        // The first callback is called only when the work holds files of another school or year,
        // and any answer but Yes leaves the data files as they are. The second shows the stages in
        // lblMesaj.
        s = CalismaIndir(
            *calisma, m_sifre->text(),
            [](const QStringList& digerleri) {
                return ui::messageBox(digerDosyalarSorusu(digerleri), ui::Buttons::YesNo, ui::Icon::Question, kDikkat, 2) ==
                       ui::Answer::Yes;
            },
            [this](const QString& metin) { DurumGoster(metin); });
    }
    m_mesaj->hide();
    // A cancelled download needs no message, as the user has just declined it. Success closes the
    // window after asking for a restart of the program; a refusal or failure shows its own text
    // and keeps the window open for another try.
    switch (s.durum) {
    case IndirmeDurumu::Vazgecildi:
        return;
    case IndirmeDurumu::Tamam:
        ui::messageBox(QStringLiteral("Bilgileriniz İnternet'den indirilmiştir. Bilgilerinizin yüklenebilmesi için program "
                                      "kapatılıp tekrar açılmalıdır."),
                       ui::Buttons::Ok, ui::Icon::Information);
        accept();
        return;
    case IndirmeDurumu::Reddedildi:
    case IndirmeDurumu::Hata:
        ui::messageBox(s.mesaj, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
}

void frmReceiveCalismaFromKemru::sil()
{
    const CevrimiciCalisma* calisma = dogrulanmisCalisma();
    if (!calisma)
        return;
    if (ui::messageBox(QStringLiteral("Seçili çalışmayı internet üzerinden silmek istediğinizden emin misiniz ?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QString(), 2) != ui::Answer::Yes)
        return;
    // Kept outside the scope below so that the result outlives the busy cursor.
    CevrimiciSonuc silme;
    {
        ui::BusyCursor kum;
        silme = CalismaSil(*calisma, m_sifre->text());
    }
    // The message is tested before the result because it is set only when the request could not be
    // made; the general text below would hide that reason. A refusal by the service comes with an
    // empty message and falls through to the next test.
    if (!silme.mesaj.isEmpty()) {
        ui::messageBox(silme.mesaj, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    if (!silme.basarili) {
        ui::messageBox(QStringLiteral("İnternet üzerindeki bilginiz silinemedi. Lütfen bir süre sonra tekrar deneyiniz."),
                       ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    ui::messageBox(QStringLiteral("İnternet üzerindeki bilginiz silinmiştir."), ui::Buttons::Ok, ui::Icon::Information);
    // Reads the list anew instead of removing the row, so the grid shows what the service now
    // holds. This empties m_calismalar, so calisma must not be used after it, and the password has
    // to be typed again for the next work.
    CalismaListesiAl();
}

}  // namespace nuvri
