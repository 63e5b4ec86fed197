// The apprentice duty form and workplace list windows.
#include "coordination/dutyforms/Frm_OgretmenGorevFormu.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvri {

// Drives two windows with one class: the duty form and the workplace list, told apart by the
// CirakFormTuru given at construction. Each user action follows one path: oku copies the ticks and
// dates from the widgets into m_liste, a method of m_liste does the database work inside
// GorevFormuDbIsi, and a Goster method writes the result back to the grids. Grid row r stands for
// element r - 1 of SpKoor throughout, so the two must keep the same order. A listing ends in a
// preview built from SpListeIki_2, unless gTopluCalistirma is set.
bool gTopluCalistirma = false;

namespace {

// Built on the first call and then handed out by reference, so the click handler can ask for it
// each time without building the strings again.
const IsaretDugmesiMetinleri& secimMetinleri()
{
    static const IsaretDugmesiMetinleri m{{QStringLiteral("Tümünü Seç")}, {QStringLiteral("Tümü İşaretsiz")},
                                          QStringLiteral("Tümü İşaretsiz"), QStringLiteral("Tümünü Seç")};
    return m;
}

void uyari(const QString& metin, ui::Icon simge, const QString& baslik = QStringLiteral("Uyarı"))
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, baslik);
}

}  // namespace

// The kind decides which optional widgets exist: the duty form gets m_a5 and m_cift, the workplace
// list gets m_saat. The others stay null, and later code tests these pointers, so a new use of
// them needs the same test. read_records comes last because it fills the combo box and the teacher
// grid made here.
Frm_OgretmenGorevFormu::Frm_OgretmenGorevFormu(QWidget* parent, CirakFormTuru tur)
    : CizelgePenceresi(tur == CirakFormTuru::IsletmeFormu ? QStringLiteral("Frm_OgretmenGorevFormuCirak")
                                                          : QStringLiteral("Frm_OgretmenGorevFormu"),
                       QStringLiteral("ÇIRAK ÖĞRENCİLER İÇİN ÖĞRETMEN GÖREV FORMU"), parent),
      m_liste(ogrenciDb(), tur)
{
    const bool isletmeFormu = tur == CirakFormTuru::IsletmeFormu;
    QLabel* baslik = baslikEtiketi(isletmeFormu ? QStringLiteral("Çırak Öğrenciler İçin Toplu İşletme Formu")
                                                : QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu"));

    m_baslangic = TarihSecici(this, QStringLiteral("TxtBaslamaTarihi"), QDate::currentDate());
    m_bitis = TarihSecici(this, QStringLiteral("TxtBitisTarihi"), QDate::currentDate());
    connect(m_bitis, &QDateEdit::editingFinished, this, &Frm_OgretmenGorevFormu::TarihDenetle);
    m_isletme = new QComboBox(this);
    m_isletme->setObjectName(QStringLiteral("CmbKoorBrans"));
    m_isletme->setMinimumContentsLength(28);
    // m_yukleniyor is true while read_records refills the box. Clearing it and adding items change
    // the current text too, and without this test each such change would run a teacher query.
    connect(m_isletme, &QComboBox::currentTextChanged, this, [this](const QString& secim) {
        if (m_yukleniyor)
            return;
        GorevFormuDbIsi([&] { m_liste.OgretmenleriYukle(secim); }, QStringLiteral("CmbKoorBrans_Click"));
        ogretmenleriGoster();
    });

    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("SpKoor"),
                                    {QString(), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Alanı"),
                                     QStringLiteral("Alan Say."), QStringLiteral("İşletme Say."),
                                     QStringLiteral("Öğrenci Say.")},
                                    {3, 14, 14, 22, 8, 9, 9}, true);
    // The starting caption is one of the texts in secimMetinleri, which TumunuIsaretleDegistir
    // receives together with the button, so change the wording in both places.
    QPushButton* isaret = DugmeOlustur(this, QStringLiteral("Tümü İşaretsiz"), QStringLiteral("CmdKoorIsaret"));
    connect(isaret, &QPushButton::clicked, this,
            [this, isaret] { TumunuIsaretleDegistir(*m_ogretmenler, *isaret, secimMetinleri()); });
    QPushButton* hesapla = DugmeOlustur(this, QStringLiteral("Hesapla"), QStringLiteral("CmdKoorHesap"));
    connect(hesapla, &QPushButton::clicked, this, &Frm_OgretmenGorevFormu::Hesapla);
    QPushButton* listele = DugmeOlustur(this, QStringLiteral("Listele"), QStringLiteral("btn_listele"));
    connect(listele, &QPushButton::clicked, this, &Frm_OgretmenGorevFormu::OgretmenGorevFormuListesi);
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CmdCikis"));

    m_a4 = GorevSecenegi(this, QStringLiteral("chk_tekrapor"), QStringLiteral("A4 Tek Sayfa"));
    if (!isletmeFormu) {
        m_a5 = GorevSecenegi(this, QStringLiteral("chk_tekraporA5"), QStringLiteral("A5 Tek Sayfa"));
        m_cift = GorevSecenegi(this, QStringLiteral("chk_ciftrapor2"), QStringLiteral("A4 Tek Sayfa (Çift)"));
        m_cift->setChecked(true);
    } else {
        m_a4->setChecked(true);
        m_saat = new QLineEdit(this);
        m_saat->setObjectName(QStringLiteral("Text1"));
        // The validator keeps out anything but digits and the length limit allows three of them,
        // so 25 or 999 can still be typed. The upper bound is left to SaatDenetle. The pattern
        // also matches empty text, so leaving the box empty still ends the edit normally.
        m_saat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_saat));
        m_saat->setMaxLength(3);
        ui::setMinimumChars(m_saat, 4);
        connect(m_saat, &QLineEdit::editingFinished, this, &Frm_OgretmenGorevFormu::SaatDenetle);
    }

    auto* sekmeler = new QTabWidget(this);
    sekmeler->setObjectName(QStringLiteral("SSTab1"));
    // The 17 headings stand in the order of the cirak column numbers, from kKoordinator = 1 to
    // kMudurYardimcisi = 17. IzgarayaYaz gets the SpListeIki rows as they are, so a column moved
    // there has to move here as well.
    m_ogrenciler = CizelgeIzgarasi(
        sekmeler, QStringLiteral("SpListeIki"),
        {QStringLiteral("Koordinatör Adı"), QStringLiteral("Alan Dal"), QStringLiteral("İşletme Adresi"),
         QStringLiteral("İşletme Semt"), QStringLiteral("İşletme Telefon"), QStringLiteral("İşletme Faks"),
         QStringLiteral("Usta Öğreticinin Adı Soyadı"), QStringLiteral("Usta Öğreticinin Ünvanı"),
         QStringLiteral("Çalışam Çırak Sayısı"), QStringLiteral("Öğrenci Sıra No"), QStringLiteral("Öğrenci Adı Soyadı"),
         QStringLiteral("Öğrenci Sınıfı"), QStringLiteral("Öğrenci Okul No"), QStringLiteral("Öğrenci Meslek Dalı"),
         QStringLiteral("Usta Öğr. Cep"), QStringLiteral("Öğrenci Cep"), QStringLiteral("Müdür Yardımcısı")},
        {16, 20, 20, 6, 11, 6, 16, 6, 6, 6, 18, 8, 8, 14, 10, 10, 14});
    m_haftalik = CizelgeIzgarasi(sekmeler, QStringLiteral("sprHaftalik"),
                                 {QStringLiteral("Saat"), QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                  QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"), QStringLiteral("Cuma"),
                                  QStringLiteral("Cumartesi"), QStringLiteral("Pazar")},
                                 {11, 12, 12, 12, 12, 12, 12, 12});
    sekmeler->addTab(m_ogrenciler, QStringLiteral("Öğrenciler"));
    sekmeler->addTab(m_haftalik, QStringLiteral("Haftalık Program"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarih:"), this));
    ust->addWidget(m_baslangic);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarih:"), this));
    ust->addWidget(m_bitis);
    if (m_saat) {
        ust->addWidget(new QLabel(QStringLiteral("Saat"), this));
        ust->addWidget(m_saat);
    }
    ust->addSpacing(12);
    ust->addWidget(new QLabel(QStringLiteral("İşletme Seç : "), this));
    ust->addWidget(m_isletme, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(isaret);
    dugmeler->addWidget(hesapla);
    dugmeler->addSpacing(12);
    dugmeler->addWidget(m_a4);
    // m_a5 and m_cift are created together, so one test covers both.
    if (m_a5) {
        dugmeler->addWidget(m_a5);
        dugmeler->addWidget(m_cift);
    }
    dugmeler->addStretch();
    dugmeler->addWidget(listele);
    dugmeler->addWidget(cikis);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addWidget(m_ogretmenler, 3);
    ana->addLayout(dugmeler);
    ana->addWidget(sekmeler, 2);
    resize(1100, 700);

    read_records();
}

// The box is emptied and refilled under m_yukleniyor so that its change handler stays quiet, and
// the teacher grid is drawn once at the end. Index 0 is the "Tümü" entry that the list puts first.
void Frm_OgretmenGorevFormu::read_records()
{
    GorevFormuDbIsi([this] { m_liste.read_records(); }, QStringLiteral("read_records"));
    m_yukleniyor = true;
    m_isletme->clear();
    m_isletme->addItems(m_liste.isletmeSecenekleri);
    m_isletme->setCurrentIndex(0);
    m_yukleniyor = false;
    ogretmenleriGoster();
}

// Rewrites the tick column from the model as well, so ticks set in the grid since the last oku are
// replaced. A caller that keeps the same teachers must run oku first, as Hesapla does.
void Frm_OgretmenGorevFormu::ogretmenleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const CirakOgretmeni& o : m_liste.SpKoor)
        satirlar << QStringList{o.isaretli ? QStringLiteral("1") : QString(), o.adi, o.soyadi, o.alan, o.alanSayisi,
                                o.isletmeSayisi, o.ogrenciSayisi};
    IzgarayaYaz(*m_ogretmenler, satirlar);
    // The note is set for each row even when its text is empty, because after a filter change the
    // same row can belong to another teacher.
    for (int r = 1; r <= static_cast<int>(m_liste.SpKoor.size()); ++r)
        m_ogretmenler->setCellNote(r, 2, m_liste.SpKoor[static_cast<size_t>(r - 1)].not_);
}

// The loop stops at the shorter of the grid and SpKoor, so neither is read past its end. A tick
// counts only as the text "1", the same text that ogretmenleriGoster writes.
void Frm_OgretmenGorevFormu::oku()
{
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.SpKoor.size()); ++r)
        m_liste.SpKoor[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->text(r, 1).trimmed() == u"1";
    m_liste.TxtBaslamaTarihi = m_baslangic->date();
    m_liste.TxtBitisTarihi = m_bitis->date();
}

// oku has to come before the redraw, or the ticks would fall back to their older state in the
// model. The result of GorevFormuDbIsi is not used: the grid is redrawn with whatever counts the
// rows then hold.
void Frm_OgretmenGorevFormu::Hesapla()
{
    oku();
    if (m_liste.SpKoor.empty()) {
        uyari(QStringLiteral("Hesaplama yapılacak kayıt bulunamadı."), ui::Icon::Warning);
        return;
    }
    {
        ui::BusyCursor bekle;
        GorevFormuDbIsi([this] { m_liste.Hesapla(); }, QStringLiteral("CmdKoorHesap_Click"));
    }
    ogretmenleriGoster();
}

// Without m_a5, as in the workplace list, both tests fail and the result is IkiTane even though
// m_a4 is checked there. That window previews its own layout and does not ask this method.
CirakDuzeni Frm_OgretmenGorevFormu::secilenDuzen() const
{
    if (m_a5 && m_a4->isChecked())
        return CirakDuzeni::A4;
    if (m_a5 && m_a5->isChecked())
        return CirakDuzeni::A5;
    return CirakDuzeni::IkiTane;
}

void Frm_OgretmenGorevFormu::listeleriGoster()
{
    IzgarayaYaz(*m_ogrenciler, m_liste.SpListeIki);
    IzgarayaYaz(*m_haftalik, m_liste.sprHaftalik);
}

void Frm_OgretmenGorevFormu::OgretmenGorevFormuListesi()
{
    oku();
    // If the work fails before assigning sonuc, it keeps this starting value. The check of tamam
    // below then returns early, so the failure is not also reported as "no teacher ticked".
    CirakGorevListesi::Sonuc sonuc = CirakGorevListesi::Sonuc::IsaretliYok;
    bool tamam = false;
    {
        // The inner block ends the busy cursor before a message box or the preview opens.
        ui::BusyCursor bekle;
        tamam = GorevFormuDbIsi([&] { sonuc = m_liste.OgretmenGorevFormuListesi(); },
                                QStringLiteral("OgretmenGorevFormuListesi"));
    }
    // Comes before the early return, so the grids show the list's current state after a failed or
    // a bulk run too.
    listeleriGoster();
    if (!tamam || gTopluCalistirma)
        return;
    // A failed student query does not stop the listing: each one gets its own box, and the
    // students found for the other teachers still go on to the preview.
    for (const QString& hata : m_liste.sorguHatalari)
        uyari(hata, ui::Icon::Critical, QStringLiteral("Sorgu Hatası"));
    const QString mesaj = CirakListeMesaji(m_liste.tur(), sonuc);
    if (!mesaj.isEmpty()) {
        uyari(mesaj, ui::Icon::Critical);
        return;
    }
    // Covers a result that has no message text but also no rows to print.
    if (sonuc != CirakGorevListesi::Sonuc::Hazir)
        return;
    if (m_liste.tur() == CirakFormTuru::IsletmeFormu) {
        // m_saat can be used without a test here because this kind of list is the one for which
        // the constructor creates the box.
        CirakIsletmeFormuIsleyici isleyici(m_liste.SpListeIki_2, m_liste.TxtBaslamaTarihi, m_liste.TxtBitisTarihi,
                                           m_saat->text().trimmed());
        CizelgeOnizle(CirakIsletmeDuzenAdi(), isleyici, QStringLiteral("CirakGorevFormu"), this);
        return;
    }
    const CirakDuzeni duzen = secilenDuzen();
    CirakGorevFormuIsleyici isleyici(duzen, m_liste.SpListeIki_2);
    // IkiTane and A4 share one document name; only A5 has its own.
    CizelgeOnizle(CirakDuzenAdi(duzen), isleyici,
                  duzen == CirakDuzeni::A5 ? QStringLiteral("Ogretmen_gorev_formu_a5")
                                           : QStringLiteral("Ogretmen_gorev_formu"),
                  this);
}

// The duty form has no "Saat" box, so the check passes at once there. With the box, 24 passes,
// while 25 is reported, cleared and given the focus again so that the user can retype it.
bool Frm_OgretmenGorevFormu::SaatDenetle()
{
    if (!m_saat || CirakSaatGecerli(m_saat->text()))
        return true;
    uyari(CirakSaatMesaji(), ui::Icon::Warning, QStringLiteral("Geçersiz Değer"));
    m_saat->clear();
    m_saat->setFocus();
    return false;
}

// Equal dates pass, which allows a period of one day. With a start of 10 March and an end of 5
// March, the end becomes 10 March. setDate does not emit editingFinished, so the correction does
// not call this method again.
void Frm_OgretmenGorevFormu::TarihDenetle()
{
    if (m_bitis->date() < m_baslangic->date()) {
        uyari(QStringLiteral("Bitiş tarihi, başlangıç tarihinden küçük olamaz!"), ui::Icon::Warning);
        m_bitis->setDate(m_baslangic->date());
    }
}

}  // namespace nuvri
