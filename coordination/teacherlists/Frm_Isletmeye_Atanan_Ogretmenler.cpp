// The letter of teachers assigned to workplaces.
#include "coordination/teacherlists/Frm_Isletmeye_Atanan_Ogretmenler.h"

#include "coordination/teacherlists/KonuDosyasi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lets the user tick workplaces, list the teachers assigned to them and print a letter with that
// list. Subject and explanation are kept in a file between uses: they are loaded when the window
// opens and saved on printing and on leaving. While the user types, each change is checked, and a
// refused one is replaced by the last accepted text, which the window remembers for both boxes.
// The printed letter takes its rows from the teacher grid, so the teachers have to be listed
// before printing.
const QString kUyari = QStringLiteral("Uyarı");

// The two stacked pictures over a tick column: one ticks every row, the other unticks them;
// each, once pressed, gives its place to the other.
QStackedWidget* isaretCifti(QWidget* ust, grid::SpreadGrid& izgara)
{
    auto* yigin = new QStackedWidget(ust);
    QPushButton* sec = DugmeOlustur(yigin, QStringLiteral("Tümünü İşaretle"), QStringLiteral("picSelect2"));
    QPushButton* birak = DugmeOlustur(yigin, QStringLiteral("İşaretleri Kaldır"), QStringLiteral("picDeselect2"));
    yigin->addWidget(sec);
    yigin->addWidget(birak);
    // izgara is captured by reference and outlives this function because the reference names the
    // caller's grid, not a local. The grid must live as long as the buttons do; here both are
    // children of the same window.
    const auto isaretle = [&izgara](bool isaret) {
        for (int r = 1; r <= izgara.maxRows(); ++r)
            izgara.setChecked(r, 1, isaret);
    };
    // The lambda copies isaretle and the pointers, since these locals are gone by the time a
    // button is pressed. The pictures change places on a press, not on the state of the rows:
    // ticking rows by hand does not switch them.
    QObject::connect(sec, &QPushButton::clicked, yigin, [=] {
        isaretle(true);
        yigin->setCurrentWidget(birak);
    });
    QObject::connect(birak, &QPushButton::clicked, yigin, [=] {
        isaretle(false);
        yigin->setCurrentWidget(sec);
    });
    yigin->setFixedHeight(sec->sizeHint().height());
    return yigin;
}

// Where the cursor belongs after a refused change put the text back: before what was typed.
int geriAlinanKonum(int konum, qsizetype yeniUzunluk, qsizetype eskiUzunluk)
{
    return static_cast<int>(qBound<qsizetype>(0, konum - (yeniUzunluk - eskiUzunluk), eskiUzunluk));
}

}  // namespace

// Connects the text boxes before loading the saved texts, which is why konu_dosyasi_oku() has to
// block their signals. The database is opened before read_records() needs it.
Frm_Isletmeye_Atanan_Ogretmenler::Frm_Isletmeye_Atanan_Ogretmenler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Isletmeye_Atanan_Ogretmenler"));
    setWindowTitle(UygulamaBasligi());

    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("v1"), {QStringLiteral(" "), QStringLiteral("İŞLETME ADI")},
                                        {3, 44}, true);
    QStackedWidget* isaretler = isaretCifti(this, *m_isletmeler);
    m_ogretmenler = SutunluListeIzgarasi(this, QStringLiteral("v2"),
                                         {QStringLiteral("İşletme"), QStringLiteral("Koordinatör Öğretmen"),
                                          QStringLiteral("Alanı/Dalı"),
                                          QStringLiteral("Öğretmenin İşletmeye Gittiği Günler")},
                                         {30, 24, 30, 36});

    m_sayi = KutuOlustur(this, QStringLiteral("TXT_SAYI"), 100);
    m_konu = KutuOlustur(this, QStringLiteral("TXT_KONU"));
    m_aciklama = new QPlainTextEdit(this);
    m_aciklama->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    // Tab would otherwise type a tab character into the explanation and break the keyboard path
    // set up below.
    m_aciklama->setTabChangesFocus(true);
    m_aciklama->setMinimumHeight(110);
    m_tarih = new QDateEdit(QDate::currentDate(), this);
    m_tarih->setObjectName(QStringLiteral("TXT_TARIH"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_tarih->setMaximumWidth(160);

    auto* mektup = new QFormLayout;
    mektup->addRow(QStringLiteral(" Sayı"), m_sayi);
    mektup->addRow(QStringLiteral("Konu"), m_konu);
    mektup->addRow(QStringLiteral("Açıklama"), m_aciklama);
    mektup->addRow(QStringLiteral(" Liste Tarihi"), m_tarih);

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("&Öğretmen Göster"), QStringLiteral("CMD_GOSTER"));
    QPushButton* yazdir = DugmeOlustur(this, QStringLiteral("Yazdır"), QStringLiteral("CMD_YAZDIR"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("CMD_CIKIS"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(isaretler);
    sol->addWidget(m_isletmeler, 1);
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addLayout(mektup);
    sag->addWidget(m_ogretmenler, 1);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 2);
    govde->addLayout(sag, 5);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(govde, 1);
    duzen->addLayout(dugmeler);
    PencereBoyutu(this, 1400, 760);

    // Tab goes down the workplace side, then down the letter, then to the buttons.
    QWidget* sira[] = {isaretler->widget(0), isaretler->widget(1), m_isletmeler, goster, m_sayi, m_konu, m_aciklama,
                       m_tarih, m_ogretmenler, yazdir, cikis};
    // setTabOrder() links one pair at a time, so the pairs must be set from first to last for the
    // chain to hold.
    for (size_t i = 1; i < std::size(sira); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    connect(goster, &QPushButton::clicked, this, &Frm_Isletmeye_Atanan_Ogretmenler::ogretmenleri_goster);
    connect(yazdir, &QPushButton::clicked, this, &Frm_Isletmeye_Atanan_Ogretmenler::Yazdir);
    connect(cikis, &QPushButton::clicked, this, &Frm_Isletmeye_Atanan_Ogretmenler::reject);
    connect(m_konu, &QLineEdit::textChanged, this, &Frm_Isletmeye_Atanan_Ogretmenler::konuDegisti);
    connect(m_aciklama, &QPlainTextEdit::textChanged, this, &Frm_Isletmeye_Atanan_Ogretmenler::aciklamaDegisti);

    FormuOrtala(this);
    VeritabaniAc();
    read_records();
    konu_dosyasi_oku();
}

// Lists the workplace names with their ticks off. A database error leaves the grid empty and the
// window still opens.
void Frm_Isletmeye_Atanan_Ogretmenler::read_records()
{
    m_isletmeler->setMaxRows(0);
    QStringList adlar;
    try {
        adlar = IsletmeAdlari(ogrenciDb());
    } catch (const db::Error&) {
        return;
    }
    m_isletmeler->setMaxRows(static_cast<int>(adlar.size()));
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
        m_isletmeler->setText(r, 1, QStringLiteral("0"));
        m_isletmeler->setText(r, 2, adlar.at(r - 1));
    }
}

// Loads the saved texts and makes them the last accepted ones, so a refused first edit goes back
// to what the file held. The explanation is remembered in its stored form and shown in its display
// form.
void Frm_Isletmeye_Atanan_Ogretmenler::konu_dosyasi_oku()
{
    QString hata;
    const MektupKonusu konu = KonuDosyasiOku(KonuDosyasiYolu(), &hata);
    m_gecerliKonu = konu.konu;
    m_gecerliAciklama = konu.aciklama;
    {
        // Filling the boxes must not count as typing: without the blockers konuDegisti() and
        // aciklamaDegisti() would check the loaded text and might open a message during
        // construction.
        const QSignalBlocker b1(m_konu);
        const QSignalBlocker b2(m_aciklama);
        m_konu->setText(konu.konu);
        m_aciklama->setPlainText(AciklamaGorunumu(konu.aciklama));
    }
    if (!hata.isEmpty())
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, kUyari);
}

// Saves both texts, the explanation converted to its stored form, and reports failure to the user
// itself. Callers use the result just to decide whether to go on.
bool Frm_Isletmeye_Atanan_Ogretmenler::write_file()
{
    QString hata;
    if (KonuDosyasiYaz(KonuDosyasiYolu(), {m_konu->text(), AciklamaSaklanan(m_aciklama->toPlainText())}, &hata))
        return true;
    ui::messageBox(QStringLiteral("Konu ve açıklama kaydedilemedi.\n") + hata, ui::Buttons::Ok, ui::Icon::Warning,
                   kUyari);
    return false;
}

// Checks the subject after each change. Accepted text becomes the new fallback; refused text is
// replaced by the previous fallback, so m_gecerliKonu is updated only on success.
void Frm_Isletmeye_Atanan_Ogretmenler::konuDegisti()
{
    const QString metin = m_konu->text();
    const QString hata = KonuMetniHatasi(metin, QStringLiteral("Konu"));
    if (hata.isEmpty()) {
        m_gecerliKonu = metin;
        return;
    }
    // The position must be worked out before setText(), which moves the cursor to the end of the
    // box.
    const int konum = geriAlinanKonum(m_konu->cursorPosition(), metin.size(), m_gecerliKonu.size());
    {
        // setText() emits textChanged, which would call this method again from within itself.
        const QSignalBlocker b(m_konu);
        m_konu->setText(m_gecerliKonu);
        m_konu->setCursorPosition(konum);
    }
    ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, kUyari);
}

// Works like konuDegisti(), but the check runs on the stored form, since that is what goes into
// the file.
void Frm_Isletmeye_Atanan_Ogretmenler::aciklamaDegisti()
{
    const QString gorunen = m_aciklama->toPlainText();
    const QString saklanan = AciklamaSaklanan(gorunen);
    const QString hata = KonuMetniHatasi(saklanan, QStringLiteral("Açıklama"));
    if (hata.isEmpty()) {
        m_gecerliAciklama = saklanan;
        return;
    }
    // The fallback is turned back into its display form first, so that both lengths given to
    // geriAlinanKonum() are counted in the text the user sees.
    const QString eski = AciklamaGorunumu(m_gecerliAciklama);
    const int konum = geriAlinanKonum(m_aciklama->textCursor().position(), gorunen.size(), eski.size());
    {
        const QSignalBlocker b(m_aciklama);
        m_aciklama->setPlainText(eski);
        // setPlainText() resets the cursor, and textCursor() returns a copy; the new position
        // takes effect only when the copy is handed back with setTextCursor().
        QTextCursor imlec = m_aciklama->textCursor();
        imlec.setPosition(konum);
        m_aciklama->setTextCursor(imlec);
    }
    ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, kUyari);
}

// Gathers the teachers of the ticked workplaces, one query call per workplace in grid order, and
// fills the grid once at the end. If a call fails, the user is told and the rows gathered up to
// then are still shown.
void Frm_Isletmeye_Atanan_Ogretmenler::ogretmenleri_goster()
{
    ui::BusyCursor kum;
    m_ogretmenler->setMaxRows(0);
    std::vector<AtananOgretmen> satirlar;
    try {
        for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
            // Ticks are read as cell text: "1" is ticked, and an empty cell or the "0" set by
            // read_records() is passed over.
            if (NullTrim(m_isletmeler->text(r, 1)) != QStringLiteral("1"))
                continue;
            for (AtananOgretmen& s : IsletmeyeAtananOgretmenler(m_isletmeler->text(r, 2)))
                satirlar.push_back(std::move(s));
        }
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğretmenler listelenemedi.\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Critical, kUyari);
    }
    m_ogretmenler->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= m_ogretmenler->maxRows(); ++r) {
        const AtananOgretmen& s = satirlar[static_cast<size_t>(r - 1)];
        m_ogretmenler->setText(r, kIsletme, s.isletme);
        m_ogretmenler->setText(r, kOgretmen, s.ogretmen);
        m_ogretmenler->setText(r, kAlanDal, s.alanDal);
        m_ogretmenler->setText(r, kGunler, s.gunler);
    }
}

// Takes the boxes as they stand, whether or not they could be saved; the explanation goes out in
// its stored form and the date as day.month.year, for example 05.03.2024.
MektupBilgileri Frm_Isletmeye_Atanan_Ogretmenler::Mektup() const
{
    return {m_sayi->text(), m_konu->text(), AciklamaSaklanan(m_aciklama->toPlainText()),
            m_tarih->date().toString(QStringLiteral("dd.MM.yyyy"))};
}

// Reads the rows back from the grid, so the letter carries what was last listed, in the order on
// screen.
std::vector<AtananOgretmen> Frm_Isletmeye_Atanan_Ogretmenler::ListeSatirlari() const
{
    std::vector<AtananOgretmen> satirlar;
    for (int r = 1; r <= m_ogretmenler->maxRows(); ++r)
        satirlar.push_back({m_ogretmenler->text(r, kIsletme), m_ogretmenler->text(r, kOgretmen),
                            m_ogretmenler->text(r, kAlanDal), m_ogretmenler->text(r, kGunler)});
    return satirlar;
}

// Saves the texts first but prints whatever the outcome: the letter is built from the boxes and
// the grid, not from the file.
void Frm_Isletmeye_Atanan_Ogretmenler::Yazdir()
{
    write_file();
    AR_Isletmeye_Atanan_Ogretmenler isleyici(Mektup(), ListeSatirlari());
    KoordinatorRaporuGoster(AR_Isletmeye_Atanan_Ogretmenler::DuzenAdi(), isleyici,
                            AR_Isletmeye_Atanan_Ogretmenler::DosyaAdiMetni(), this);
}

// Saves the texts before closing. If that fails, the user is asked, and an answer other than yes
// returns early: the dialog stays open with the texts intact and the database still open.
void Frm_Isletmeye_Atanan_Ogretmenler::reject()
{
    if (!write_file() &&
        ui::messageBox(QStringLiteral("Konu ve açıklama bir sonraki kullanım için saklanamadı. Yine de çıkılsın mı?"),
                       ui::Buttons::YesNo, ui::Icon::Question, kUyari, 2) != ui::Answer::Yes)
        return;
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
