/*
 * Builds the form of the e-declaration's header data in code, fills it from the stored record and
 * writes it back on request. The constructor sets up the administrative box and the three party
 * boxes, then loads the record into them. Saving goes the other way: the boxes are gathered into a
 * record, the record is checked, the write right is asked for, and only then is it stored. The
 * party fields travel by position, so the name table, the load and the gathering must keep one
 * order. The folder picker exchanges its path with the form through a shared result variable.
 */
#include "insurance/declaration/Frm_BeyannameBilgileri.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/Frm_KlasorSec.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Indexed by party number, the same 0 to 2 that selects the row of boxes and the party in the
// record.
const char16_t* const kTarafBasliklari[] = {u"VERGİ SORUMLUSU", u"VERGİ SORUMLUSU (BEYANNAME)",
                                            u"BEYANNAMEYİ DÜZENLEYEN"};
// Runs parallel to the box names below. Entry 6 is null because the telephone number sits beside
// the area code under one label; the layout loop must never turn it into a text.
const char16_t* const kTarafEtiketleri[] = {u" TC. Kimlik No",   u" Vergi Sicil No",       u" Ticaret Sicil No",
                                            u" Soyadı (Ünvanı)", u" Adı (Ünvanın devamı)", u" İrtibat Telefonu",
                                            nullptr,             u"EPosta Adresi"};
// Stems of the object names, completed with the party number, as in TXT_ADI_0 or TXT_ADI_2. A new
// field needs its place here, in the labels, in the load and in the gathering alike.
const char* const kTarafKutulari[] = {"TXT_TC_KIMLIK_NO", "TXT_VERGI_SICIL_NO", "TXT_TICARET_SICIL_NO",
                                      "TXT_SOYADI",       "TXT_ADI",            "TXT_TELEFON_ALAN_KODU",
                                      "TXT_TELEFON",      "TXT_EPOSTA_ADRESI"};

QLabel* etiket(QWidget* ust, const QString& metin)
{
    return new QLabel(metin, ust);
}

} // namespace

// The order matters: the boxes exist only once both builders have run, so the event filters and
// the load come after them.
Frm_BeyannameBilgileri::Frm_BeyannameBilgileri(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_BeyannameBilgileri"));
    setWindowTitle(QStringLiteral("BEYANNAME BİLGİLERİ"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(idariKur());
    auto* taraflar = new QHBoxLayout;
    for (int tur = 0; tur < 3; ++tur)
        taraflar->addWidget(tarafKur(tur), 1);
    duzen->addLayout(taraflar);
    auto* not_ = etiket(this, QStringLiteral(
                                  "İdari Bilgiler Bölümünde Gireceğiniz Bilgileri, Beyanname Programındaki (ebyn "
                                  "Programı) Bilgilere Göre Doldurunuz. Vergi Sorumlu-T.C. Kimlik No Girilirse Dosya, "
                                  "T.C. Kimlik No'ya Göre Girilmezse Vergi No'ya Göre Oluşturulur."));
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    duzen->addWidget(not_);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    QPushButton* kaydet = DugmeOlustur(this, QStringLiteral("KAYDET"), QStringLiteral("CMD_KAYDET"));
    // The result is not used: the window stays open after a save, whether it succeeded or was
    // refused.
    connect(kaydet, &QPushButton::clicked, this, [this] { BeyannameBilgileriniKaydet(); });
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    duzen->addLayout(dugmeler);

    // Enter moves on from every box but the accrual reason's.
    QList<QWidget*> ileri{m_vergiDairesi, m_donemTipi, m_beyannameKodu, m_subeNo,
                          m_nace,         m_sonrakiAy, m_versiyon,      m_dosyaYeri};
    for (const auto& kutular : m_taraf)
        for (QLineEdit* k : kutular)
            ileri << k;
    for (QWidget* w : ileri)
        w->installEventFilter(this);

    resize(1180, 600);
    BeyannameBilgileriniYukle();
}

// Creates the administrative fields and lays them out in two pairs of label and box per line. The
// boxes are created in reading order because Qt's default tab order follows creation, and Enter
// moves along that order.
QWidget* Frm_BeyannameBilgileri::idariKur()
{
    auto* kutu = new QGroupBox(QStringLiteral("İDARİ BİLGİLER"), this);
    kutu->setObjectName(QStringLiteral("FRA_IDARI"));
    auto* g = new QGridLayout(kutu);
    m_vergiDairesi = KutuOlustur(kutu, QStringLiteral("TXT_VERGI_DAIRESI_KODU"));
    m_donemTipi = new QComboBox(kutu);
    m_donemTipi->setObjectName(QStringLiteral("CMB_DONEM_TIPI"));
    m_beyannameKodu = KutuOlustur(kutu, QStringLiteral("TXT_BEYANNAME_KODU"));
    m_subeNo = KutuOlustur(kutu, QStringLiteral("TXT_SUBE_NO"));
    m_nace = KutuOlustur(kutu, QStringLiteral("TXT_NACE_FAALIYET_KODU"));
    m_sonrakiAy = new QCheckBox(QStringLiteral("Sonraki Aylarda Beyanname Var"), kutu);
    m_sonrakiAy->setObjectName(QStringLiteral("CHK_SONRAKI_AY_BEYAN_VAR"));
    m_versiyon = KutuOlustur(kutu, QStringLiteral("TXT_EBYN_VERSIYON_NO"));
    m_tahakkuk = KutuOlustur(kutu, QStringLiteral("TXT_TAHAKKUK_NEDENI"), 1);
    m_dosyaYeri = KutuOlustur(kutu, QStringLiteral("TXT_DOSYA_YERI"));
    QPushButton* sec = DugmeOlustur(kutu, QStringLiteral("..."), QStringLiteral("CMD_DOSYA_YERI_SEC"));
    connect(sec, &QPushButton::clicked, this, &Frm_BeyannameBilgileri::DosyaYeriSec);

    // The row number advances on the last widget of each line; a field put in between must leave
    // that increment at the line's end.
    int r = 0;
    g->addWidget(etiket(kutu, QStringLiteral("Vergi Dairesi Kodu")), r, 0);
    g->addWidget(m_vergiDairesi, r, 1);
    g->addWidget(etiket(kutu, QStringLiteral("Dönem Tipi")), r, 2);
    g->addWidget(m_donemTipi, r++, 3);
    g->addWidget(etiket(kutu, QStringLiteral("Beyanname Kodu")), r, 0);
    g->addWidget(m_beyannameKodu, r, 1);
    g->addWidget(etiket(kutu, QStringLiteral("Şube No")), r, 2);
    g->addWidget(m_subeNo, r++, 3);
    g->addWidget(etiket(kutu, QStringLiteral("Nace Faaliyet Kodu (6 Hane)")), r, 0);
    g->addWidget(m_nace, r, 1);
    // The check box carries its own caption, so it takes both the label and the box column.
    g->addWidget(m_sonrakiAy, r++, 2, 1, 2);
    g->addWidget(etiket(kutu, QStringLiteral("E_Byn Vers.No")), r, 0);
    g->addWidget(m_versiyon, r, 1);
    g->addWidget(etiket(kutu, QStringLiteral(" Tahakkuk Nedeni (A,B,F,G,H,I)")), r, 2);
    g->addWidget(m_tahakkuk, r++, 3);
    g->addWidget(etiket(kutu, QStringLiteral("Beyanname Programının Yeri (ebyn Programı)")), r, 0);
    // Box and picker button share one cell spanning the three remaining columns, with the box
    // taking the spare width.
    auto* yer = new QHBoxLayout;
    yer->addWidget(m_dosyaYeri, 1);
    yer->addWidget(sec);
    g->addLayout(yer, r++, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return kutu;
}

// Builds the panel of one party. The number indexes the captions and the boxes directly, so it
// must be 0, 1 or 2.
QWidget* Frm_BeyannameBilgileri::tarafKur(int tur)
{
    auto* kutu = new QGroupBox(QString::fromUtf16(kTarafBasliklari[tur]), this);
    kutu->setObjectName(QStringLiteral("FRA_TARAF_%1").arg(tur));
    auto* g = new QGridLayout(kutu);
    int r = 0;
    // Only the middle party has the choice between the tax officer and someone else. The button
    // ids 0 and 1 match the stored value; no slot hangs on them, so the boxes below stay editable
    // under either choice.
    if (tur == 1) {
        auto* grup = new QButtonGroup(kutu);
        auto* secenekler = new QHBoxLayout;
        const QString basliklar[] = {QStringLiteral("Vergi Sorumlusu"), QStringLiteral("Diğer")};
        for (int i = 0; i < 2; ++i) {
            m_sorumlu[static_cast<std::size_t>(i)] = new QRadioButton(basliklar[i], kutu);
            m_sorumlu[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OPT_VERGI_SORUMLUSU_%1").arg(i));
            grup->addButton(m_sorumlu[static_cast<std::size_t>(i)], i);
            secenekler->addWidget(m_sorumlu[static_cast<std::size_t>(i)]);
        }
        secenekler->addStretch();
        g->addLayout(secenekler, r++, 0, 1, 3);
        auto* not_ = etiket(kutu, QStringLiteral("Aşağıdaki Bilgileri \"Diğer\" İşaretli ise Giriniz"));
        not_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        g->addWidget(not_, r++, 0, 1, 3);
    }
    auto& kutular = m_taraf[static_cast<std::size_t>(tur)];
    // All eight boxes are created before any is placed, since the telephone line needs boxes 5 and
    // 6 in the same step.
    for (std::size_t i = 0; i < kutular.size(); ++i)
        kutular[i] = KutuOlustur(kutu, QStringLiteral("%1_%2").arg(QLatin1String(kTarafKutulari[i])).arg(tur));
    for (std::size_t i = 0; i < kutular.size(); ++i) {
        if (i == 5) {
            // The area code and the number share the telephone line.
            kutular[5]->setMaxLength(3);
            kutular[6]->setMaxLength(7);
            // Sized for three digits from the font: with an average character of 8 pixels the box
            // is between 52 and 60 pixels wide.
            kutular[5]->setMinimumWidth(kutular[5]->fontMetrics().averageCharWidth() * 5 + 12);
            kutular[5]->setMaximumWidth(kutular[5]->fontMetrics().averageCharWidth() * 6 + 12);
            g->addWidget(etiket(kutu, QString::fromUtf16(kTarafEtiketleri[5])), r, 0);
            g->addWidget(kutular[5], r, 1);
            g->addWidget(kutular[6], r++, 2);
            // Skips index 6, which is already placed and has no label; together with the loop's
            // own step the next field is 7, the e-mail address.
            ++i;
            continue;
        }
        g->addWidget(etiket(kutu, QString::fromUtf16(kTarafEtiketleri[i])), r, 0);
        g->addWidget(kutular[i], r++, 1, 1, 2);
    }
    g->setColumnStretch(2, 1);
    // The empty row below the last field takes the spare height, so the fields stay at the top
    // although the middle panel has two lines more.
    g->setRowStretch(r, 1);
    return kutu;
}

void Frm_BeyannameBilgileri::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred on the first showing only, so a window shown again keeps the place the user gave it.
    if (m_ilkGosterim) {
        m_ilkGosterim = false;
        FormuOrtala(this);
    }
    m_vergiDairesi->setFocus();
}

// Turns Return and the keypad's Enter into a step to the next field. The key is consumed, because
// a QDialog that receives it may press its default button. Other keys go on as usual.
bool Frm_BeyannameBilgileri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Frm_BeyannameBilgileri::BeyannameBilgileriniYukle()
{
    // Emptied first, so that loading again does not double the two entries.
    m_donemTipi->clear();
    m_donemTipi->addItems({QStringLiteral("Aylık"), QStringLiteral("3 Aylık")});
    m_donemTipi->setCurrentIndex(0);
    BeyannameBilgileriKaydi k;
    try {
        k = BeyannameBilgileriniOku();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Beyanname bilgileri okunamadı: ") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        // After a failed read the form still opens, with the record's initial values and this
        // declaration code.
        k.beyannameKodu = QStringLiteral("MUHSGK");
    }
    m_vergiDairesi->setText(k.vergiDairesiKodu);
    // The list has the indexes 0 and 1; a stored value outside them, such as 2 or -1, falls back
    // to 0, the monthly period.
    m_donemTipi->setCurrentIndex(k.donemTipi >= 0 && k.donemTipi < m_donemTipi->count() ? k.donemTipi : 0);
    m_beyannameKodu->setText(k.beyannameKodu);
    m_subeNo->setText(k.subeNo);
    m_sonrakiAy->setChecked(k.sonrakiAyBeyanVar);
    // Any value but 1 selects the first button, so one of the two is checked after every load.
    m_sorumlu[k.vergiSorumlusuKim == 1 ? 1 : 0]->setChecked(true);
    m_tahakkuk->setText(k.tahakkukNedeni);
    m_dosyaYeri->setText(k.dataYolu);
    m_versiyon->setText(k.ebynVersiyonNo);
    m_nace->setText(k.naceFaaliyetKodu);
    for (std::size_t tur = 0; tur < 3; ++tur) {
        const BeyannameTarafi& t = k.taraflar[tur];
        // Pointers into the record, in the order of the boxes; they are used only while it is
        // alive.
        const QString* degerler[] = {&t.tcKimlikNo, &t.vergiSicilNo, &t.ticaretSicilNo, &t.soyadi,
                                     &t.adi,        &t.telefonAlanKodu, &t.telefon,     &t.epostaAdresi};
        for (std::size_t i = 0; i < 8; ++i)
            m_taraf[tur][i]->setText(*degerler[i]);
    }
}

// Gathers the record from the boxes without checking it. Texts are trimmed, so a box holding only
// blanks counts as empty in the checks of the save.
BeyannameBilgileriKaydi Frm_BeyannameBilgileri::kayit() const
{
    BeyannameBilgileriKaydi k;
    k.vergiDairesiKodu = m_vergiDairesi->text().trimmed();
    // A combo box without a selection reports -1, which becomes 0 here.
    k.donemTipi = std::max(0, m_donemTipi->currentIndex());
    k.beyannameKodu = m_beyannameKodu->text().trimmed();
    k.subeNo = m_subeNo->text().trimmed();
    k.sonrakiAyBeyanVar = m_sonrakiAy->isChecked();
    k.vergiSorumlusuKim = m_sorumlu[1]->isChecked() ? 1 : 0;
    k.tahakkukNedeni = m_tahakkuk->text().trimmed();
    k.dataYolu = m_dosyaYeri->text().trimmed();
    k.ebynVersiyonNo = m_versiyon->text().trimmed();
    k.naceFaaliyetKodu = m_nace->text().trimmed();
    for (std::size_t tur = 0; tur < 3; ++tur) {
        const auto& b = m_taraf[tur];
        // Filled by position: the eight values must follow the member order of the party type, or
        // they would land in the wrong fields without an error from the compiler.
        k.taraflar[tur] = {b[0]->text().trimmed(), b[1]->text().trimmed(), b[2]->text().trimmed(),
                           b[3]->text().trimmed(), b[4]->text().trimmed(), b[5]->text().trimmed(),
                           b[6]->text().trimmed(), b[7]->text().trimmed()};
    }
    return k;
}

bool Frm_BeyannameBilgileri::BeyannameBilgileriniKaydet()
{
    const BeyannameBilgileriKaydi k = kayit();
    // The empty tax office code is handled apart from the other refusals only to put the cursor
    // into its box; the text of the message comes from the same check.
    if (k.vergiDairesiKodu.isEmpty()) {
        ui::messageBox(BeyannameBilgileriKontrol(k), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
        m_vergiDairesi->setFocus();
        return false;
    }
    if (const QString red = BeyannameBilgileriKontrol(k); !red.isEmpty()) {
        ui::messageBox(red, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
        return false;
    }
    // Asked after the content checks, so a user without the right is told of faulty data first.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return false;
    try {
        // The qualifier is needed: inside the class the plain name finds the member without
        // parameters, which hides the function of the namespace.
        nuvri::BeyannameBilgileriniKaydet(k);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Beyanname bilgileri kaydedilemedi: ") + e.message() +
                           QStringLiteral("\nKayıtlı bilgiler değiştirilmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return false;
    }
    return true;
}

void Frm_BeyannameBilgileri::DosyaYeriSec()
{
    // The shared variable carries the path both ways. Setting it to the box's text first replaces
    // a folder left by an earlier use, and a picker that does not touch it hands the same text
    // back.
    yardimciSonuclar().gSecilenKlasor = m_dosyaYeri->text().trimmed();
    Frm_Klasor_Sec secici(this);
    // A folder that does not exist, for example on a drive no longer connected, is not given to
    // the picker as its starting point.
    if (QDir(yardimciSonuclar().gSecilenKlasor).exists())
        secici.setKlasor(yardimciSonuclar().gSecilenKlasor);
    secici.exec();
    // An empty result does not wipe the path already entered.
    if (!yardimciSonuclar().gSecilenKlasor.trimmed().isEmpty())
        m_dosyaYeri->setText(yardimciSonuclar().gSecilenKlasor);
}

} // namespace nuvri
