// Opening the student record window on one student, at two sizes: 2,000 students (1x) and
// 10,000 (5x), each with a year of attendance and of insurance rows, in a school whose
// definitions fill the window's lists (150 workplaces, fields, branches, coordinators, classes,
// districts, work-day patterns). The subject is what the clerk waits for: the window built and
// its opening steps run (the duplicate-number check, the lists, the count), shown, the student's
// number typed and loaded (Enter), and the window painted.
//
// Its floor is the same window made the plain way in the same run ("ratio"): the same kinds and
// number of boxes (text boxes, list boxes of which the same ones editable, grids, frames,
// buttons, check and option boxes, the tabs and the letter strip), each a stock Qt widget in a
// plain grid layout of its frame or tab page, built from a plan taken beforehand from a window
// of the program (the names, captions, limits and hidden boxes, not its code), every page of a
// tab widget but its first kept in a hidden holder until its tab is first shown, as the window
// keeps them (both must keep as many pages aside after the opening); then filled from the
// window's SELECTs run on the bare engine: every stored number read for the duplicate check, the
// lists its list boxes hold, the count, the student's row in one SELECT, his workplace's and
// previous workplace's cards, his assigned coordinators, the sub-branches of his field, the
// districts of his province, his previous workplaces and his insurance rows of the year (one
// SELECT), each value shown by the window's rules written plainly (trimmed, dotted dates, list
// positions, the guardian copied from a parent; a number put in capitals only where it holds
// more than ASCII capitals, digits and signs, as the duplicate check does). The floor must show
// the values the program's window shows, box by box, list by list and cell by cell. Messages the
// opening shows are counted ("messages"). It must stay within one and a half times its floor at
// either size.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/OrnekOkul.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlKaydi.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OgrenciFotoDosyalari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/ogrenci_bilgi_kayit.h"

#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000; // at 1x
constexpr int kIsletme = 150;  // the sample school's workplaces
// Checked only after the three comparisons in BM_KayitPenceresi have passed, because the ratio
// means something only when both windows did the same work.
constexpr double kSinir = 1.5;

// The definitions the window's lists hold, and every student's record filled as a clerk fills it
// (field and branch, coordinator, address, parents, civil registry), with his insurance rows of
// the school year's twelve months.
void tanimlariYaz(db::Database& db)
{
    // One transaction spans the definitions, the update of the students and their insurance rows;
    // SQLite would otherwise commit each of these many statements on its own.
    db::Transaction islem(db);
    // The loop includes kIsletme itself, so 151 rows are written: İŞLETME 0 to İŞLETME 149, and
    // one last row named ÖNCEKİ İŞLETME. Row 10 gets the address "2. CADDE NO:10", from 1 + 10 %
    // 9.
    for (int i = 0; i <= kIsletme; ++i)
        db.execute(
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Adresi2, "
                           "K_egitim_Sorumlusu, K_CepTel) VALUES (?, ?, ?, ?, ?)"),
            {i < kIsletme ? QStringLiteral("İŞLETME %1").arg(i) : QStringLiteral("ÖNCEKİ İŞLETME"),
             QStringLiteral("ORGANİZE SANAYİ BÖLGESİ %1. CADDE NO:%2").arg(1 + i % 9).arg(i),
             QStringLiteral("SİNCAN / ANKARA"), QStringLiteral("USTA ÖĞRETİCİ %1").arg(i),
             QStringLiteral("0532 000 %1").arg(1000 + i)});
    const QStringList alanlar{QStringLiteral("BİLİŞİM TEKNOLOJİLERİ"),
                              QStringLiteral("ELEKTRİK-ELEKTRONİK TEKNOLOJİSİ"),
                              QStringLiteral("MAKİNE VE TASARIM TEKNOLOJİSİ"),
                              QStringLiteral("MOTORLU ARAÇLAR TEKNOLOJİSİ"),
                              QStringLiteral("METAL TEKNOLOJİSİ"),
                              QStringLiteral("KİMYA TEKNOLOJİSİ"),
                              QStringLiteral("GIDA TEKNOLOJİSİ"),
                              QStringLiteral("MOBİLYA VE İÇ MEKÂN TASARIMI")};
    // Each field is followed at once by its three branches, and the update of the students counts
    // on that order: with empty tables, field a (from 0) has row a + 1 in Alanlar and rows 3a + 1
    // to 3a + 3 in Alan_Dallari.
    for (int a = 0; a < alanlar.size(); ++a) {
        db.execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"), {alanlar.at(a)});
        for (int d = 0; d < 3; ++d) {
            // Only the first word of the field goes into the branch name, as in "MAKİNE DALI 1".
            // The first words of the eight fields all differ, so the 24 branch names do too.
            const QString dal =
                QStringLiteral("%1 DALI %2").arg(alanlar.at(a).section(u' ', 0, 0)).arg(d + 1);
            db.execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES (?)"), {dal});
            db.execute(QStringLiteral("INSERT INTO Alan_Dallari (Alan_Adi, Dal_Adi) VALUES (?, ?)"),
                       {alanlar.at(a), dal});
        }
    }
    // Name and surname carry the same number k from 0 to 39. The update below builds a student's
    // teacher from rowid % 40, so the teacher it names is one of these rows.
    for (int k = 0; k < 40; ++k)
        db.execute(
            QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) "
                           "VALUES (?, ?)"),
            {QStringLiteral("ÖĞRETMEN%1").arg(k), QStringLiteral("ÇAĞLAR%1").arg(k)});
    // Three sections for each of four levels: s = 7 gives level 9 + 7 / 3 = 11 and letter A + 7 %
    // 3 = B, so the class is "11-B" with level "11".
    for (int s = 0; s < 12; ++s)
        db.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
                   {QStringLiteral("%1-%2").arg(9 + s / 3).arg(QChar(u'A' + s % 3)),
                    QString::number(9 + s / 3)});
    // The number is padded to two digits, "SEMT 07". The update forms the same text with
    // substr('0' || n, -2), and the two must stay alike for a student's district to be found in
    // the list.
    for (int s = 0; s < 25; ++s)
        db.execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES (?)"),
                   {QStringLiteral("SEMT %1").arg(s, 2, 10, QChar(u'0'))});
    const QStringList gunler{QStringLiteral("PZT-SAL-ÇAR"),     QStringLiteral("ÇAR-PER-CUM"),
                             QStringLiteral("PZT-SAL-ÇAR-PER"), QStringLiteral("SAL-ÇAR-PER-CUM"),
                             QStringLiteral("PZT-ÇAR-CUM"),     QStringLiteral("CUMARTESİ DAHİL")};
    // The codes run from G1 to G6, the range that 'G' || (1 + rowid % 6) produces in the update
    // below.
    for (int g = 0; g < gunler.size(); ++g)
        db.execute(
            QStringLiteral(
                "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama) VALUES (?, ?)"),
            {QStringLiteral("G%1").arg(g + 1), gunler.at(g)});
    // Runs after the definitions because its subqueries pick them by row number, and an unmatched
    // row number would leave Null. With empty tables at the start, the student in row 10 gets
    // class row 1 + 10 % 12 = 11, "12-B", field row 1 + 10 % 8 = 3 and branch row 1 + 3 * 2 = 7,
    // the first branch of that same field. Dates are stored as eight digits, and the civil
    // registry codes are positions in the window's lists.
    db.execute(QStringLiteral(
        "UPDATE OgrenciBilgisi SET Ogr_Sinif = (SELECT Sinif_Kodu FROM Siniflar WHERE "
        "Siniflar.rowid = "
        "1 + OgrenciBilgisi.rowid % 12), "
        "Ogr_Bolum_Adi = (SELECT Alan_Adi FROM Alanlar WHERE Alanlar.rowid = 1 + "
        "OgrenciBilgisi.rowid % 8), "
        "Ogr_Dali = (SELECT Dal_Adi FROM Alan_Dallari WHERE Alan_Dallari.rowid = 1 + 3 * "
        "(OgrenciBilgisi.rowid % 8)), "
        "Ogr_Ogretmen_Adi = 'ÖĞRETMEN' || (rowid % 40), Ogr_Ogretmen_Soyadi = 'ÇAĞLAR' || (rowid % "
        "40), "
        "Ogr_Koordinator_Ogretmen = 'ÖĞRETMEN' || (rowid % 40) || ' ÇAĞLAR' || (rowid % 40), "
        "Ogr_Yasi = '16', Ogr_Cinsiyeti = CASE WHEN rowid % 3 THEN 'E' ELSE 'K' END, "
        "Ogr_ise_baslama_durumu = 'İ', check_ktr = '1', Ogr_IsletmeGunKodu = 'G' || (1 + rowid % "
        "6), "
        "Ogr_Isletme_Saatleri = '08:30-17:30', Ogr_ssk_no = '0601202400' || (1000 + rowid % 9000), "
        "Ogr_adresi1 = 'YENİ MAHALLE ' || (rowid % 90) || '. SOKAK NO:' || (rowid % 40), "
        "Ogr_adresi2 = 'ETİMESGUT', Ogr_Sokak = (rowid % 90) || '. SOKAK', Ogr_Koy = 'YENİ "
        "MAHALLE', "
        "Ogr_Semt = 'SEMT ' || substr('0' || (rowid % 25), -2), Ogr_ili = 'ANKARA', Ogr_ilce = "
        "'ETİMESGUT', "
        "Ogr_TelAlanKodu = '312', Ogr_Telefon = '555 ' || (1000 + rowid % 9000), "
        "Ogr_CepTelAlanKodu = '532', Ogr_CepTel = '444 ' || (1000 + rowid % 9000), "
        "ogr_mezun_oldugu_okul = 'ATATÜRK ORTAOKULU', Ogr_Mezuniyet_Tarihi = '15062021', "
        "ogr_nufus_dogum_yeri = 'ANKARA', ogr_nufus_dogum_tarihi = '15032007', ogr_nufus_cinsiyeti "
        "= 1, "
        "ogr_nufus_medeni_hali = '2', ogr_nufus_kangrubu = 1 + rowid % 8, ogr_nufus_uyrugu = 0, "
        "ogr_nufus_dini = 1, ogr_nufus_ili = 'ANKARA', ogr_nufus_ilcesi = 'ÇANKAYA', "
        "ogr_nufus_mahalle_koy = 'KIZILAY', ogr_nufus_cilt_no = '12', ogr_nufus_sayfa = '34', "
        "ogr_nufus_hane = '56', Ogr_Nufus_Baba_Adi = 'MEHMET', Ogr_Baba_Soyadi = Ogr_Soyadi, "
        "Ogr_Baba_Cep_Telefon = '0533 111 ' || (1000 + rowid % 9000), ogr_nufus_ana_adi = 'AYŞE', "
        "Ogr_Anne_Soyadi = Ogr_Soyadi, Ogr_Anne_Cep_Telefon = '0534 222 ' || (1000 + rowid % "
        "9000), "
        "ogr_veli_ev_tel = '0312 333 ' || (1000 + rowid % 9000), "
        "ogr_Dusunceler = 'Derslerine düzenli devam ediyor.'"));
    // A year of insurance rows, as the month runs leave them.
    db.execute(QStringLiteral(
        "WITH RECURSIVE ay(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM ay WHERE n < 11) "
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
        "ISE_GIRIS_TARIHI, "
        "AYLIK_UCRET, GUNLUK_UCRET, SGK_GUNU, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, IZIN_SAYISI, "
        "EKSIK_GUN_SAYISI, KARANTINA_SAYISI) "
        "SELECT Ogr_Numarasi, Ogr_Mernis, 2023 + (8 + n) / 12, 1 + (8 + n) % 12, "
        "Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, (8 + (rowid + n) % 5) * "
        "333.35, "
        "333.35, 8 + (rowid + n) % 5, 0, 0, 0, 0, 0 FROM OgrenciBilgisi, ay"));
    // The insurance rows above come from joining each student with n = 0 to 11. The year is 2023 +
    // (8 + n) / 12 and the month 1 + (8 + n) % 12, so n = 0 is September 2023, n = 4 is January
    // 2024 and n = 11 is August 2024. Days run from 8 to 12, and the monthly wage is the days
    // times 333.35.
    islem.commit();
}

// A sample school in a temporary folder, which is removed with the object; the object must
// therefore live as long as a window or connection uses its database. The constructor's order
// matters: the school is opened, the students are written, and only then can tanimlariYaz update
// them.
class Okul {
public:
    explicit Okul(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("kayitpenceresi")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        const auto ogrenciler = bench::ornekOkulYaz(ogrenciDb(), kOgrenci * boyut, 2023);
        tanimlariYaz(ogrenciDb());
        // The student in the middle of the list, index 1000 of 2,000 at 1x. The number is trimmed
        // because the plain window's SELECT compares it with TRIM(Ogr_Numarasi).
        m_numara = ogrenciler.at(ogrenciler.size() / 2).no.trimmed();
        etkinlestir();
    }
    // Const, so that it can also be called through the const reference okul() gives out; the
    // constructor ends with it, leaving a new school the current one.
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }
    const QString& numara() const { return m_numara; }

private:
    QTemporaryDir m_klasor;
    QString m_numara;
};

// Takes the size factor, 1 or 5, that Okul multiplies kOgrenci by. Callers get a reference and own
// nothing.
const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// show() only queues the painting; processEvents() carries it out before the caller's clock stops.
// Without it the paint would fall outside the measured time.
void boya(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

// The record window opened on the student.
double pencere(std::unique_ptr<ogrenci_bilgi_kayit>& w, const QString& numara, int& mesajlar)
{
    // Collects the messages the window shows in this scope, so that none waits for a click; their
    // number is read after the clock has stopped.
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    // The previous run's window is destroyed here, before the clock starts. Left to the assignment
    // below, it would be destroyed inside the measured part, and only after the new window had
    // been built beside it.
    w.reset();
    const double s = bench::secondsOf([&] {
        w = std::make_unique<ogrenci_bilgi_kayit>();
        boya(*w);
        // The box is looked up by name and used unchecked, so renaming wogrenci_numarasi in the
        // window breaks this bench.
        w->findChild<QLineEdit*>(QStringLiteral("wogrenci_numarasi"))->setText(numara);
        // A copy is handed over, so the call cannot alter numara, which both sides of the
        // comparison share.
        QString n = numara;
        // Called directly in place of the Enter key. The events processed after it include the
        // repaint the loaded values cause, so that repaint is timed too.
        w->OgrencileriGoster(n);
        QApplication::processEvents();
    });
    // Hidden but kept alive: after the last run BM_KayitPenceresi still counts its widgets and
    // reads its values.
    w->hide();
    // Overwritten at each run, so the counter tells the messages of the last opening, not a sum
    // over all runs.
    mesajlar = static_cast<int>(dialoglar.messages().size());
    return s;
}

// --- the plan of the plain window ---------------------------------------------------------------

// One widget of the window, as the plain form builds it: its kind, name, caption, the frame or
// page it stands in (an index into the plan; -1 for the window) and what the form copies of it.
struct Oge {
    enum Tur {
        Sayfa,
        Cerceve,
        Sekmeler,
        Etiket,
        Kutu,
        Liste,
        Onay,
        Secenek,
        Dugme,
        Metin,
        Izgara,
        Harfler
    };
    Tur tur = Etiket;
    // The widget's object name, under which the plain window registers it and fark finds its
    // counterpart. Empty for tab pages and for widgets without a name, which are built but not
    // compared.
    QString ad;
    // For a text box, the text it held when the plan was taken.
    QString baslik;
    // A parent comes before its children in the plan, so this index is smaller than the element's
    // own; kur relies on that to find the parent already built.
    int ust = -1;
    // A list box one may type into, a text box that is not read-only, a check box ticked.
    bool yazilabilir = false;
    bool gizli = false; // hidden by the window until an action shows it
    // Taken from isEnabled(), so it is false too for a widget that merely stands in a disabled
    // frame.
    bool etkin = true;
    // The longest text allowed, read for text boxes and editable list boxes; it stays 0 and unread
    // for the other kinds.
    int azami = 0;
    QStringList basliklar; // a grid's headings, the letters of the strip
};

// Both flags are needed. Qt also marks a widget as hidden when nobody has shown it yet, and the
// explicit flag alone is set by show() as well as by hide(). isVisible() would not do, since it is
// false for all boxes on a tab that is not in front.
bool acikcaGizli(const QWidget* w)
{
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           w->testAttribute(Qt::WA_WState_Hidden);
}

// Walks the direct children depth first and appends each to the plan before its own children. The
// parts Qt makes inside a list box or a grid are not entered, as the plain window gets them from
// its own widgets.
void planla(QWidget* w, int ust, std::vector<Oge>& plan)
{
    for (QObject* o : w->children()) {
        // children() also returns layouts and other objects that are not widgets; they are passed
        // over.
        auto* c = qobject_cast<QWidget*>(o);
        if (!c)
            continue;
        Oge g;
        g.tur = Oge::Etiket;
        g.ad = c->objectName();
        g.ust = ust;
        g.gizli = acikcaGizli(c);
        g.etkin = c->isEnabled();
        // The pages are reached through widget(i), not through children(), so the tab widget's
        // inner tab bar and page stack stay out of the plan.
        if (auto* s = qobject_cast<QTabWidget*>(c)) {
            g.tur = Oge::Sekmeler;
            plan.push_back(g);
            // The tab widget's index is kept now because the pages and all they hold are appended
            // behind it; each page needs it as its parent.
            const int yer = int(plan.size()) - 1;
            for (int i = 0; i < s->count(); ++i) {
                Oge sayfa;
                sayfa.tur = Oge::Sayfa;
                sayfa.baslik = s->tabText(i);
                sayfa.ust = yer;
                plan.push_back(sayfa);
                // The index is worked out before the call and is that of the page just appended.
                planla(s->widget(i), int(plan.size()) - 1, plan);
            }
            continue;
        }
        // Appended before the recursion, which needs the frame's own index as the parent of what
        // stands in it.
        if (auto* k = qobject_cast<QGroupBox*>(c)) {
            g.tur = Oge::Cerceve;
            g.baslik = k->title();
            plan.push_back(g);
            planla(c, int(plan.size()) - 1, plan);
            continue;
        }
        // Row 0 of a SpreadGrid holds the headings and its columns count from 1; the heading of
        // column k becomes column k - 1 of the QTableWidget built in kur.
        if (auto* i = qobject_cast<grid::SpreadGrid*>(c)) {
            g.tur = Oge::Izgara;
            for (int k = 1; k <= i->maxCols(); ++k)
                g.basliklar << i->text(0, k);
        } else if (auto* l = qobject_cast<QComboBox*>(c)) {
            g.tur = Oge::Liste;
            g.yazilabilir = l->isEditable();
            if (l->lineEdit())
                g.azami = l->lineEdit()->maxLength();
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            g.tur = Oge::Kutu;
            g.baslik = e->text();
            g.yazilabilir = !e->isReadOnly();
            g.azami = e->maxLength();
        } else if (auto* e = qobject_cast<QLabel*>(c)) {
            g.baslik = e->text();
        } else if (auto* e = qobject_cast<QCheckBox*>(c)) {
            g.tur = Oge::Onay;
            g.baslik = e->text();
            g.yazilabilir = e->isChecked();
        } else if (auto* e = qobject_cast<QRadioButton*>(c)) {
            g.tur = Oge::Secenek;
            g.baslik = e->text();
        } else if (auto* e = qobject_cast<QPushButton*>(c)) {
            g.tur = Oge::Dugme;
            g.baslik = e->text();
        } else if (qobject_cast<QPlainTextEdit*>(c)) {
            g.tur = Oge::Metin;
        } else if (auto* e = qobject_cast<QTabBar*>(c)) {
            // Only a tab bar standing on its own gets here, since those inside tab widgets are
            // skipped by the branch above.
            g.tur = Oge::Harfler;
            for (int k = 0; k < e->count(); ++k)
                g.basliklar << e->tabText(k);
        } else {
            planla(c, ust, plan); // a plain holder: its widgets stand in the frame it stands in
            continue;
        }
        // Reached by the kinds that hold no others. Containers were appended earlier and left the
        // loop with continue, so none is entered twice.
        plan.push_back(g);
    }
}

// The plan of the window: every tab page placed (the window builds most of them when first
// shown) and walked.
std::vector<Oge> pencerePlani()
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    // A separate window, opened without a student and not timed, so the captions and states in the
    // plan are those before any record is loaded.
    ogrenci_bilgi_kayit w;
    boya(w);
    // Counting down passes through each tab and ends on the first one, so the first page is in
    // front again when the widgets are walked.
    for (QTabWidget* s : w.findChildren<QTabWidget*>())
        for (int i = s->count() - 1; i >= 0; --i)
            s->setCurrentIndex(i);
    // The plan holds copies of texts and flags and no pointers, so it stays valid after this
    // window is destroyed on return.
    std::vector<Oge> plan;
    planla(&w, -1, plan);
    w.hide();
    return plan;
}

// --- the plain window ---------------------------------------------------------------------------

// A value of a row: its text, and whether it was Null.
struct Deger {
    // The text as stored, untrimmed; yukle trims it where the window's rule asks for that.
    QString metin;
    // True by default, so a column the row does not have reads as Null.
    bool bos = true;
};

// "ddmmyyyy" with its dots; anything else as empty text.
QString noktali(const QString& t)
{
    // "15032007" becomes "15.03.2007", and an empty text stays empty. The length is what is tested
    // here; where a real date is needed, as for the birth date in yukle, the caller checks the
    // result with QDate.
    return t.size() == 8 ? t.left(2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4) : QString();
}

// A money amount as the window shows it: thousands dotted, a comma and two decimals (three for
// a daily wage whose third is not a zero), nothing for zero.
QString tutar(double d, bool ucHane)
{
    // Null amounts read as 0 and so also come out as an empty text.
    if (d == 0)
        return QString();
    // The Turkish locale supplies the dots and the comma: 4000.2 with two decimals gives
    // "4.000,20".
    QString t = QLocale(QLocale::Turkish).toString(d, 'f', ucHane ? 3 : 2);
    // At most one zero is dropped, so two decimals always remain: 333.35 is first "333,350", then
    // "333,35".
    if (ucHane && t.endsWith(u'0'))
        t.chop(1);
    return t;
}

// The plain counterpart of the record window. ac builds the widgets from the plan (kur), fills the
// lists (acilis) and loads the student (yukle); each step uses what the one before left in the
// widgets and members, so the order is fixed. Values pass from box to box through m_adlar, the
// widgets by name.
class DuzPencere {
public:
    // The plan is kept by reference and must outlive this object. The connection opens the
    // database of the year current at this moment, so the right school must be active already; it
    // is opened once and is not part of the time ac returns.
    explicit DuzPencere(const std::vector<Oge>& plan)
        : m_plan(plan), m_baglanti(YilVeritabaniYolu())
    {
    }

    // The window opened on the student; the seconds it takes.
    double ac(const QString& numara)
    {
        // The old window goes before the clock starts, as in pencere. The pointers in m_adlar
        // belong to it and are dropped with it.
        m_w.reset();
        m_adlar.clear();
        // The same steps in the same order as the timed part of pencere: built and opened,
        // painted, number typed, record loaded, events processed. A change to one must be made in
        // the other.
        return bench::secondsOf([&] {
            kur();
            acilis();
            boya(*m_w);
            kutu("wogrenci_numarasi")->setText(numara);
            yukle(numara);
            QApplication::processEvents();
        });
    }
    // Called after the clock has stopped; the window itself stays for the comparisons that follow
    // the runs.
    void gizle() { m_w->hide(); }
    const QWidget& pencere() const { return *m_w; }
    // Falls by one whenever a waiting page's tab is first shown, so right after an opening it is
    // the number of pages still set aside.
    int bekleyenSayfaSayisi() const { return int(m_bekleyenler.size()); }
    int adliKutuSayisi() const { return int(m_adlar.size()); }

    // The first box, list, grid or label of the plain window whose value is not the one the
    // program's window shows there; empty when all show the same.
    QString fark(const QWidget& program) const;

private:
    // The caller must name a widget of the plan and its true type: the cast is unchecked, and an
    // unknown name gives a null pointer that the callers use directly.
    template <typename T> T* ad(const char* n) const
    {
        return static_cast<T*>(m_adlar.value(QLatin1String(n)));
    }
    QLineEdit* kutu(const char* n) const { return ad<QLineEdit>(n); }
    QComboBox* liste(const char* n) const { return ad<QComboBox>(n); }
    QTableWidget* izgara(const char* n) const { return ad<QTableWidget>(n); }

    void kur();
    void acilis();
    void yukle(const QString& numara);
    // The first column of each row, trimmed and in the order of the SELECT.
    QStringList ilkSutun(const char* sql)
    {
        QStringList l;
        bench::HamKomut s(m_baglanti.get(), sql);
        while (s.adim())
            l << s.sutun(0).trimmed();
        return l;
    }
    // With the blank first item, entry i of the list stands at position i + 1, a shift that the
    // province lookup in yukle has to undo. Lists whose stored code is itself the position are
    // filled without it.
    static void doldur(QComboBox* c, const QStringList& ogeler, bool bosIlk = true)
    {
        c->clear();
        if (bosIlk)
            c->addItem(QString());
        c->addItems(ogeler);
    }
    // An exact, case-sensitive search. A text that is not in the list is written into an editable
    // box, while a list that cannot be typed into keeps its present choice. An empty text selects
    // the blank item where there is one.
    static void sec(QComboBox* c, const QString& metin)
    {
        const int i = c->findText(metin);
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(metin);
    }
    // The workplace's composed address and its training officer; nothing when it is not there.
    std::optional<std::pair<QString, QString>> isletme(const QString& ad);

    const std::vector<Oge>& m_plan;
    bench::HamBaglanti m_baglanti;
    // Owns all widgets of the plain window, so the pointers in m_adlar, m_bekleyenler and
    // m_bekleyenSayfalar are good only as long as it lives.
    std::unique_ptr<QDialog> m_w;
    QHash<QString, QWidget*> m_adlar;
    // The student numbers stored more than once, found anew at each opening.
    QStringList m_ciftler;
    // The province codes in the order of the list but without its blank item: the province at list
    // position p has the code at p - 1.
    QList<int> m_ilKodlari;
    // Class code to level, read in acilis so that yukle can show the level without another SELECT.
    QHash<QString, QString> m_seviyeler;
    // The same lines as in cmb_isletmegunleri, the code padded to ten characters; yukle cuts the
    // code out of them again.
    QStringList m_isletmeGunleri;
    // Clicks by plan index, which tells buttons apart even when they have no name.
    QHash<std::size_t, int> m_tiklamalar;
    // The hidden parent of the waiting pages, itself a child of the window and outside its layout.
    // While it is hidden, none of the pages in it is shown.
    QWidget* m_bekleyenSayfalar = nullptr;
    // An empty page in a tab widget -> the page that waits for its tab to be shown.
    QHash<QWidget*, QWidget*> m_bekleyenler;
};

// One pass over the plan is enough because parents precede their children. Each widget is created
// under its parent, given its name and state, and placed in the parent's grid.
void DuzPencere::kur()
{
    m_w = std::make_unique<QDialog>();
    m_w->resize(1240, 800);
    // The built widget for each plan entry that can hold others; the entry stays null for the
    // rest.
    std::vector<QWidget*> yerler(m_plan.size(), nullptr);
    // Grid cells used so far in each container. The index is shifted by one so that the window,
    // parent -1, has entry 0.
    std::vector<int> dolu(m_plan.size() + 1, 0);
    // Places a widget in the next free cell of a grid four columns wide: with n cells used, it
    // goes to row n / 4, column n % 4. The layout cast holds because each container receives a
    // QGridLayout before anything is placed in it.
    const auto yerlestir = [&](int ust, QWidget* w, bool genis) {
        QWidget* kap = ust < 0 ? m_w.get() : yerler[std::size_t(ust)];
        auto* g = static_cast<QGridLayout*>(kap->layout());
        int& n = dolu[std::size_t(ust + 1)];
        if (genis) {
            // Moves on to the start of a row, since a wide widget fills all four columns. With 5
            // cells used, n rises by 3 to 8, the widget takes row 2 and n becomes 12; with 8 used,
            // nothing is skipped.
            n += (4 - n % 4) % 4;
            g->addWidget(w, n / 4, 0, 1, 4);
            n += 4;
        } else {
            g->addWidget(w, n / 4, n % 4);
            ++n;
        }
    };
    // Needed before the loop, because widgets with parent -1 are placed in this layout.
    new QGridLayout(m_w.get());
    // Every page of a tab widget but its first waits outside it, in a hidden holder, behind an
    // empty page of its own until its tab is first shown, as the window keeps them.
    m_bekleyenSayfalar = new QWidget(m_w.get());
    m_bekleyenSayfalar->hide();
    m_bekleyenler.clear();
    for (std::size_t i = 0; i < m_plan.size(); ++i) {
        const Oge& o = m_plan[i];
        QWidget* w = nullptr;
        QWidget* ust = o.ust < 0 ? m_w.get() : yerler[std::size_t(o.ust)];
        switch (o.tur) {
        case Oge::Sayfa: {
            // The parent of a page is a tab widget in every plan planla makes, so the cast holds.
            auto* sekmeler = static_cast<QTabWidget*>(ust);
            if (sekmeler->count() == 0) {
                w = new QWidget;
                sekmeler->addTab(w, o.baslik);
            } else {
                // The empty page shown in the tab for now. It needs a layout of its own, without
                // margins, because the currentChanged handler adds the real page to it.
                auto* yer = new QWidget;
                (new QVBoxLayout(yer))->setContentsMargins(0, 0, 0, 0);
                sekmeler->addTab(yer, o.baslik);
                w = new QWidget(m_bekleyenSayfalar);
                m_bekleyenler.insert(yer, w);
            }
            // The real page gets the grid whether it waits or not, so its boxes are built now and
            // filled by yukle even while their tab is unseen.
            new QGridLayout(w);
            yerler[i] = w;
            // Pages skip the common ending below: addTab has placed them already, and they carry
            // no name to register.
            continue;
        }
        case Oge::Cerceve:
            w = new QGroupBox(o.baslik, ust);
            new QGridLayout(w);
            yerler[i] = w;
            break;
        case Oge::Sekmeler: {
            auto* sekmeler = new QTabWidget(ust);
            // Also fires when the first tab is added, which does no harm since that page is not in
            // m_bekleyenler. take() removes the entry, so a waiting page is moved only once, and a
            // later visit to its tab finds nothing to do.
            QObject::connect(sekmeler, &QTabWidget::currentChanged, m_w.get(),
                             [this, sekmeler](int sira) {
                                 QWidget* yer = sekmeler->widget(sira);
                                 if (QWidget* sayfa = m_bekleyenler.take(yer)) {
                                     yer->layout()->addWidget(sayfa);
                                     sayfa->show();
                                 }
                             });
            w = sekmeler;
            yerler[i] = w;
            break;
        }
        case Oge::Etiket:
            w = new QLabel(o.baslik, ust);
            break;
        case Oge::Kutu: {
            auto* k = new QLineEdit(o.baslik, ust);
            k->setReadOnly(!o.yazilabilir);
            k->setMaxLength(o.azami);
            w = k;
            break;
        }
        case Oge::Liste: {
            auto* l = new QComboBox(ust);
            // Must come before the limit is set, as a list box has no inner text box until it is
            // editable.
            l->setEditable(o.yazilabilir);
            if (o.yazilabilir)
                l->lineEdit()->setMaxLength(o.azami);
            w = l;
            break;
        }
        case Oge::Onay: {
            auto* k = new QCheckBox(o.baslik, ust);
            k->setChecked(o.yazilabilir);
            w = k;
            break;
        }
        case Oge::Secenek:
            w = new QRadioButton(o.baslik, ust);
            break;
        case Oge::Dugme: {
            // Each button does its work when clicked, as the window's do.
            auto* d = new QPushButton(o.baslik, ust);
            QObject::connect(d, &QPushButton::clicked, m_w.get(), [this, i] { ++m_tiklamalar[i]; });
            w = d;
            break;
        }
        case Oge::Metin:
            w = new QPlainTextEdit(ust);
            break;
        case Oge::Izgara: {
            // Starts without rows. acilis and yukle add them together with their items, which a
            // QTableWidget does not create by itself.
            auto* t = new QTableWidget(0, int(o.basliklar.size()), ust);
            t->setHorizontalHeaderLabels(o.basliklar);
            w = t;
            break;
        }
        case Oge::Harfler: {
            auto* h = new QTabBar(ust);
            for (const QString& harf : o.basliklar)
                h->addTab(harf);
            w = h;
            break;
        }
        }
        w->setObjectName(o.ad);
        // Only named widgets can be filled or compared; should a name occur twice, the later
        // widget takes its place in the table.
        if (!o.ad.isEmpty())
            m_adlar.insert(o.ad, w);
        if (!o.etkin)
            w->setEnabled(false);
        // Hidden before the window is first shown, so Qt leaves it hidden when show() brings up
        // the rest.
        if (o.gizli)
            w->hide();
        yerlestir(o.ust, w,
                  o.tur == Oge::Cerceve || o.tur == Oge::Sekmeler || o.tur == Oge::Izgara ||
                      o.tur == Oge::Metin || o.tur == Oge::Harfler);
    }
}

// Fills whatever does not depend on the student. It must run before yukle, which selects from
// these lists, translates through m_ilKodlari and m_seviyeler, and rewrites the items placed in
// the grid v1.
void DuzPencere::acilis()
{
    sqlite3* h = m_baglanti.get();
    // The duplicate numbers: every stored number trimmed, counted; one holding control
    // characters or small letters cleaned of the controls and put in Turkish capitals first.
    {
        QHash<QString, int> sayilar;
        bench::HamKomut s(h, "SELECT Ogr_Numarasi FROM OgrenciBilgisi");
        while (s.adim()) {
            // A missing number is not a duplicate of another missing one; the same goes for
            // numbers that are empty after trimming, which are left uncounted below.
            if (s.bos(0))
                continue;
            QString n = s.sutun(0);
            // True when putting the number in capitals could not change it, so trimming is enough.
            // "1234" takes this short way; "12a", or a number with a letter such as İ, goes
            // through TurkceBuyukHarf.
            const bool sade = std::all_of(n.cbegin(), n.cend(), [](QChar c) {
                return c.unicode() >= 32 && c.unicode() < 128 && !(c >= u'a' && c <= u'z');
            });
            if (sade) {
                n = n.trimmed();
            } else {
                // The controls go first, so that blanks standing next to them are at the edge when
                // the text is trimmed.
                n.removeIf([](QChar c) { return c.unicode() < 32; });
                n = TurkceBuyukHarf(n.trimmed());
            }
            if (!n.isEmpty())
                ++sayilar[n];
        }
        m_ciftler.clear();
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
            if (it.value() > 1)
                m_ciftler << it.key();
    }
    // GROUP BY compares the names as stored, and names that differ only in outer blanks become
    // equal after ilkSutun trims them; hence the second removal of duplicates.
    QStringList isletmeler =
        ilkSutun("SELECT K_Adi FROM isletme_Bilgisi GROUP BY K_Adi ORDER BY K_Adi");
    isletmeler.removeDuplicates();
    doldur(liste("Combo3"), isletmeler);
    doldur(liste("CMB_onceki_isyeri"), isletmeler);
    doldur(liste("CMB_ALANI"), ilkSutun("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi"));
    doldur(liste("CMB_DALI"), ilkSutun("SELECT Dal_Adi FROM Dallar ORDER BY Dal_Adi"));
    {
        // Three lists from the same rows, so one position means the same teacher in each. yukle
        // uses a position found in the full names for the separate name and surname lists, so none
        // of them may be sorted or thinned out alone.
        QStringList adSoyad, adlar, soyadlar;
        bench::HamKomut s(h, "SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
                             "ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi");
        while (s.adim()) {
            adlar << s.sutun(0).trimmed();
            soyadlar << s.sutun(1).trimmed();
            adSoyad << (adlar.back() + u' ' + soyadlar.back()).trimmed();
        }
        doldur(liste("CMB_KOORDINATOR_OGRETMEN"), adSoyad);
        doldur(liste("CMB_OGRETMEN_ADI"), adlar);
        doldur(liste("CMB_OGRETMEN_SOYADI"), soyadlar);
        doldur(liste("CMB_OGRETMEN_ADI_SAKLA"), adlar);
        doldur(liste("CMB_OGRETMEN_SOYADI_SAKLA"), soyadlar);
        // Filled without the blank item, so positions here are one lower than in the other
        // coordinator lists.
        doldur(liste("Combo9"), adSoyad, false);
    }
    {
        // Each line is the code filled up with blanks to ten characters, a hyphen and the
        // description: G1 is followed by eight blanks and then "-PZT-SAL-ÇAR".
        m_isletmeGunleri.clear();
        bench::HamKomut s(h,
                          "SELECT IsletmeGunKodu, IsletmeGunAciklama FROM IsletmeGunleri ORDER BY "
                          "IsletmeGunKodu");
        while (s.adim())
            m_isletmeGunleri << s.sutun(0).trimmed().leftJustified(10, u' ') + u'-' +
                                    s.sutun(1).trimmed();
        doldur(liste("cmb_isletmegunleri"), m_isletmeGunleri);
    }
    doldur(liste("CMB_SEMT"), ilkSutun("SELECT Semt_Adi FROM Semtler ORDER BY Semt_Adi"));
    {
        QStringList siniflar;
        m_seviyeler.clear();
        bench::HamKomut s(h, "SELECT Sinif_Kodu, Sinif_Seviye FROM Siniflar ORDER BY Sinif_Kodu");
        while (s.adim()) {
            siniflar << s.sutun(0).trimmed();
            m_seviyeler.insert(siniflar.back(), s.sutun(1).trimmed());
        }
        doldur(liste("CMB_sinifi"), siniflar);
    }
    const std::pair<const char*, const QStringList&> sabitler[] = {
        {"cinsiyet", CinsiyetListesi()}, {"medenihal", MedeniHalListesi()},
        {"dini", DinListesi()},          {"kangrubu", KanGrubuListesi()},
        {"uyruk", UyrukListesi()},       {"cmb_ayrilisnedeni", AyrilisNedenleri()}};
    for (const auto& [n, ogeler] : sabitler) {
        doldur(liste(n), ogeler, false);
        // The starting choice, which yukle leaves standing when a stored code is not a number or
        // lies outside the list.
        liste(n)->setCurrentIndex(0);
    }
    {
        QStringList iller;
        m_ilKodlari.clear();
        bench::HamKomut s(h,
                          "SELECT Meb_Il_Kodu, Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Kodu");
        while (s.adim()) {
            // Added in step with the names, so code and name keep the same index.
            m_ilKodlari << int(s.sayi(0));
            iller << s.sutun(1).trimmed();
        }
        doldur(liste("Cmbil"), iller);
    }
    // The insurance months of the school year, each with its daily minimum wage.
    const DonemAyTablosu& t = donemAyTablosu();
    QTableWidget* prim = izgara("v1");
    prim->setRowCount(DonemAyTablosu::kAySayisi);
    // The month table counts from 1 and the grid rows from 0, hence i - 1 for the row.
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        const QStringList hucreler{QString::number(t.gYilKodu[std::size_t(i)]),
                                   QString::number(t.gAyKodu[std::size_t(i)]),
                                   t.gAyAdi[std::size_t(i)],
                                   QString(),
                                   tutar(t.gAsgariUcretGunluk[std::size_t(i)], true),
                                   QString()};
        // An item is made for each cell, even the blank ones, because yukle later writes through
        // item(row, column) without checking for null.
        for (int k = 0; k < hucreler.size(); ++k)
            prim->setItem(i - 1, k, new QTableWidgetItem(hucreler.at(k)));
    }
    bench::HamKomut sayi(h, "SELECT COUNT(Ogr_Numarasi) FROM OgrenciBilgisi");
    // The result is not tested because a COUNT without GROUP BY always yields one row. Counting
    // the column leaves out students whose number is Null.
    sayi.adim();
    ad<QLabel>("LBL_OGRENCI_SAYISI")->setText(sayi.sutun(0));
}

// Looks up a workplace card by its exact name and returns the address with the training officer.
// An unknown name gives nullopt, which the caller shows differently from a card with empty fields.
std::optional<std::pair<QString, QString>> DuzPencere::isletme(const QString& adi)
{
    bench::HamKomut s(
        m_baglanti.get(),
        "SELECT K_Adresi1, K_Adresi2, K_Cadde, K_Bulvar, K_Sokak, K_DisKapi, K_icKapi, K_Semt, "
        "K_Koy, "
        "K_PostaKodu, K_ilce, K_il, K_egitim_Sorumlusu FROM isletme_Bilgisi WHERE K_Adi = ?");
    s.metin(1, adi);
    if (!s.adim())
        return std::nullopt;
    // Both address lines joined by a blank; workplace 1 of the sample reads "ORGANİZE SANAYİ
    // BÖLGESİ 2. CADDE NO:1 SİNCAN / ANKARA".
    QString adres = s.sutun(0).trimmed();
    if (!s.sutun(1).trimmed().isEmpty())
        adres += u' ' + s.sutun(1).trimmed();
    // Fewer than six characters counts as no address, and it is then put together from the
    // separate columns, the empty ones left out: street 5 and outer door 12 give "Cd:5 DKNo:12".
    if (adres.size() < 6) {
        // Prefix i belongs to column 2 + i of the SELECT, so the two orders must be changed
        // together. The last two, for K_ilce and K_il, are only a blank; the leading blank of the
        // whole goes with the trim at the end.
        static const char* const onekler[] = {
            " Cd:", " Blv:", " Sk:", " DKNo:", " İKNo:", " Smt:", " Mah/Köy:", " PKod:", " ", " "};
        adres.clear();
        for (int i = 0; i < 10; ++i)
            if (!s.sutun(2 + i).trimmed().isEmpty())
                adres += QString::fromUtf8(onekler[i]) + s.sutun(2 + i).trimmed();
    }
    return std::pair{adres.trimmed(), s.sutun(12).trimmed()};
}

// Reads the student's row once and fills the boxes from it. The order of the blocks matters: later
// ones read boxes set earlier, such as the identity number, the field, the age and the parents'
// names.
void DuzPencere::yukle(const QString& numara)
{
    sqlite3* h = m_baglanti.get();
    // Keyed by the column name in lower case, because the names are written in differing case in
    // the table, in the field list and here.
    std::map<QString, Deger> r;
    {
        bench::HamKomut s(h, "SELECT * FROM OgrenciBilgisi WHERE TRIM(Ogr_Numarasi) = ?");
        s.metin(1, numara.trimmed());
        // An unknown number leaves the window as acilis filled it.
        if (!s.adim())
            return;
        for (int c = 0; c < s.sutunSayisi(); ++c)
            r[s.sutunAdi(c).toLower()] = {s.sutun(c), s.bos(c)};
    }
    // Looking up a column the row lacks adds an empty entry and returns an empty text instead of
    // failing.
    const auto deger = [&r](const char* sutun) {
        return r[QString::fromLatin1(sutun).toLower()].metin;
    };
    const auto kirp = [&](const char* sutun) { return deger(sutun).trimmed(); };
    const auto bos = [&r](const char* sutun) {
        return r[QString::fromLatin1(sutun).toLower()].bos;
    };

    kutu("wogrenci_numarasi")->setText(kirp("Ogr_Numarasi"));
    // The plain text boxes follow the program's own field table: column, box, and one of three
    // forms, trimmed, as stored, or as a dotted date. A field added to that table is thus filled
    // here too, provided its box is in the plan.
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari()) {
        const QString d = r[a.sutun.toLower()].metin;
        kutu(a.kontrol.toLatin1().constData())
            ->setText(a.gosterim == AlanGosterimi::Kirp     ? d.trimmed()
                      : a.gosterim == AlanGosterimi::Oldugu ? d
                                                            : noktali(d));
    }
    // Only "0" clears the box; an empty or Null value ticks it. The numeric flags below work the
    // other way round, since a text that is no number reads as 0 and leaves them unticked.
    ad<QCheckBox>("Check_cirak")->setChecked(kirp("check_ktr") != u"0");
    ad<QCheckBox>("CHK_SUREKLI_DEVAMSIZ")->setChecked(deger("Ogr_SurekliDevamsiz").toDouble() != 0);
    ad<QCheckBox>("CHK_ISGUVENLIGI_EGITIMI_VAR")
        ->setChecked(deger("Ogr_Isguvenligi_Egitimi_Var").toDouble() != 0);
    ad<QCheckBox>("CHK_OZURLU")->setChecked(deger("Ogr_OzurluKodu").toDouble() != 0);
    const QString sinif = kirp("ogr_sinif");
    sec(liste("CMB_sinifi"), sinif);
    // A class that is not among the definitions gives an empty level.
    kutu("wseviye")->setText(m_seviyeler.value(sinif));
    sec(liste("CMB_ALANI"), kirp("ogr_bolum_adi"));
    sec(liste("CMB_DALI"), kirp("ogr_dali"));
    {
        // Asks with the text the field list now shows, so the field must have been selected
        // before.
        bench::HamKomut s(h, "SELECT Dal_Adi FROM Alan_Dallari WHERE TRIM(Alan_Adi) = ?");
        s.metin(1, liste("CMB_ALANI")->currentText().trimmed());
        QStringList altDallar;
        while (s.adim())
            altDallar << s.sutun(0).trimmed();
        doldur(liste("gelisim_no"), altDallar);
        sec(liste("gelisim_no"), kirp("ogr_altbolum"));
    }
    // Cut by position and not trimmed, into 4, 4 and 6 characters: "06012024001010" fills the
    // boxes with "0601", "2024" and "001010".
    const QString ssk = deger("ogr_ssk_no");
    kutu("ssk1")->setText(ssk.mid(0, 4));
    kutu("ssk2")->setText(ssk.mid(4, 4));
    kutu("ssk3")->setText(ssk.mid(8, 6));
    {
        // The province's place in its list is its code.
        const QString il = kirp("Ogr_ili");
        // Position 0 is the blank item and -1 means not found; both lead to code 0. A real
        // position p takes its code from index p - 1, as m_ilKodlari has no blank.
        const int yer = il.isEmpty() ? -1 : liste("Cmbil")->findText(il);
        const int kod = yer > 0 ? m_ilKodlari.value(yer - 1) : 0;
        // A code beyond the end of the list is left alone, so the list keeps the choice it had.
        if (kod >= 0 && kod < liste("Cmbil")->count())
            liste("Cmbil")->setCurrentIndex(kod);
        // Code 0 has just selected the blank item; the stored name is put back here as typed text
        // if the box allows it.
        if (kod == 0)
            sec(liste("Cmbil"), il);
        bench::HamKomut s(h,
                          "SELECT Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = ? "
                          "ORDER BY Meb_Ilce_Ilce_Kodu");
        // The position chosen above serves as the province code, so the districts can be read only
        // after the province is set.
        s.tamsayi(1, liste("Cmbil")->currentIndex());
        QStringList ilceler;
        while (s.adim())
            ilceler << s.sutun(0).trimmed();
        doldur(liste("Cmbilce"), ilceler);
        sec(liste("Cmbilce"), kirp("Ogr_ilce"));
        kutu("txtilce")->setText(kirp("Ogr_ilce"));
    }
    sec(liste("CMB_SEMT"), kirp("Ogr_Semt"));
    ad<QRadioButton>(kirp("ogr_ise_baslama_durumu") == u"İ" ? "opilk" : "optekrar")
        ->setChecked(true);
    // Anything but E, an empty value included, selects the option for girls.
    ad<QRadioButton>(kirp("ogr_cinsiyeti") != u"E" ? "wcinsiyet_kiz" : "wcinsiyet_erkek")
        ->setChecked(true);
    {
        // The date of the record comes first. When it is not eight characters long or no real day,
        // the civil registry's date is used instead, and both boxes show the one chosen.
        QString dogum = noktali(kirp("ogr_dogum_tarihi"));
        if (!QDate::fromString(dogum, QStringLiteral("dd.MM.yyyy")).isValid())
            dogum = noktali(kirp("ogr_nufus_dogum_tarihi"));
        kutu("wogrenci_dogum_tarihi")->setText(dogum);
        kutu("wogrenci_nufus_dogum_tarihi")->setText(dogum);
    }
    {
        sec(liste("Combo3"), kirp("ogr_calistigi_isyerinin_adi"));
        // With a card, address and officer come from it and their boxes are locked. Without one
        // they are emptied and open for typing.
        const auto kart = isletme(kirp("ogr_calistigi_isyerinin_adi"));
        kutu("isyeri_adresi1")->setReadOnly(bool(kart));
        kutu("Txt_Egitim_Sorumlusu")->setReadOnly(bool(kart));
        kutu("isyeri_adresi1")->setText(kart ? kart->first : QString());
        kutu("Txt_Egitim_Sorumlusu")->setText(kart ? kart->second : QString());
    }
    // Copied from the age box, so it has to come after that box has been filled.
    kutu("prim_yas")->setText(kutu("wogrenci_yasi")->text());
    // The photo, looked for under each of its names.
    const QString tc = kutu("wmernis_no")->text().trimmed();
    // There is no break, so every extension is tried and a later file replaces the picture of an
    // earlier one.
    for (const QString& uzanti : OgrenciFotoUzantilari())
        if (QFileInfo(OgrenciResimKlasoru() + u'/' + tc + u'.' + uzanti).isFile())
            ad<QLabel>("wfoto")->setPixmap(
                QPixmap(OgrenciResimKlasoru() + u'/' + tc + u'.' + uzanti));
    {
        // The first ten characters, trimmed, give back the code that acilis padded. With no match
        // gun stays empty, which selects the blank item.
        const QString kod = kirp("Ogr_IsletmeGunKodu");
        QString gun;
        for (const QString& g : m_isletmeGunleri)
            if (g.left(10).trimmed() == kod)
                gun = g;
        sec(liste("cmb_isletmegunleri"), gun);
    }
    kutu("TXT_ISLETME_SAATLERI")->setText(kirp("Ogr_Isletme_Saatleri"));
    ad<QPlainTextEdit>("W_Ogr_Dusunceler")->setPlainText(kirp("ogr_Dusunceler"));
    ad<QCheckBox>("Chk_Sigorta")->setChecked(kirp("Ogr_SigortaYatmayacak") == u"E");
    const std::pair<const char*, const char*> siralar[] = {{"cinsiyet", "ogr_nufus_cinsiyeti"},
                                                           {"medenihal", "ogr_nufus_medeni_hali"},
                                                           {"kangrubu", "ogr_nufus_kangrubu"},
                                                           {"uyruk", "ogr_nufus_uyrugu"},
                                                           {"dini", "ogr_nufus_dini"}};
    for (const auto& [kontrol, sutun] : siralar) {
        bool sayi = false;
        // These columns store a position in the list. Null shows nothing chosen, except for uyruk,
        // which falls back to position 0; a text that is no number or a position out of range
        // keeps the choice made in acilis.
        const int sira = kirp(sutun).toInt(&sayi);
        if (bos(sutun))
            liste(kontrol)->setCurrentIndex(QLatin1String(kontrol) == u"uyruk" ? 0 : -1);
        else if (sayi && sira >= 0 && sira < liste(kontrol)->count())
            liste(kontrol)->setCurrentIndex(sira);
    }
    // The previous workplaces, the latest first, and the first of them in the boxes below.
    {
        bench::HamKomut s(h, "SELECT ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                             "KOORDINATOR_OGRETMEN, ISTEN_CIKIS "
                             "FROM Ogrenci_OncekiIsyerleri WHERE TRIM(TC_KIMLIK_NO) = ? ORDER BY "
                             "ISE_GIRIS_TARIHI DESC");
        s.metin(1, tc);
        QTableWidget* g = izgara("SPR_ONCEKI_ISYERI");
        g->setRowCount(0);
        while (s.adim()) {
            const int satir = g->rowCount();
            g->insertRow(satir);
            const QStringList hucreler{s.sutun(0).trimmed(), noktali(s.sutun(1).trimmed()),
                                       noktali(s.sutun(2).trimmed()), s.sutun(3).trimmed(),
                                       s.sayi(4) != 0 ? QStringLiteral("VAR")
                                                      : QStringLiteral("YOK")};
            for (int k = 0; k < hucreler.size(); ++k)
                g->setItem(satir, k, new QTableWidgetItem(hucreler.at(k)));
        }
        // The boxes below are filled from the grid's cells, so they show the dates already dotted.
        // Without a previous workplace they are left untouched.
        if (g->rowCount() > 0) {
            g->setCurrentCell(0, 0);
            sec(liste("CMB_onceki_isyeri"), g->item(0, 0)->text());
            const auto kart = isletme(g->item(0, 0)->text());
            kutu("onceki_isyeri_adresi1")->setText(kart ? kart->first : QString());
            kutu("onceki_ise_giris_tarihi")->setText(g->item(0, 1)->text());
            kutu("onceki_isden_ayrilis_tarihi")->setText(g->item(0, 2)->text());
            kutu("OncekiKoordinatorOgretmen")->setText(g->item(0, 3)->text());
            ad<QRadioButton>(g->item(0, 4)->text() == u"VAR" ? "opt_yes" : "opt_no")
                ->setChecked(true);
        }
    }
    // The coordinator: several assigned teachers show as one note, else the student's own.
    {
        const QString adi = kirp("Ogr_Ogretmen_Adi");
        const QString soyadi = kirp("Ogr_Ogretmen_Soyadi");
        sec(liste("CMB_OGRETMEN_ADI"), adi);
        sec(liste("CMB_OGRETMEN_SOYADI"), soyadi);
        bench::HamKomut s(
            h, "SELECT KoordAdSoy FROM TblAtananKoord WHERE TRIM(OgrNo) = ? ORDER BY rowid");
        s.metin(1, kirp("Ogr_Numarasi"));
        QStringList atananlar;
        while (s.adim())
            atananlar << s.sutun(0).trimmed();
        QComboBox* k = liste("CMB_KOORDINATOR_OGRETMEN");
        // One assigned teacher is not enough for the note: the student's own name and surname are
        // then shown. The list is locked only while the note stands for several teachers.
        sec(k,
            atananlar.size() > 1 ? BirdenFazlaKoordinatorMetni() : (adi + u' ' + soyadi).trimmed());
        k->setEnabled(atananlar.size() <= 1);
        // The position among the full names is applied to the two parallel lists. If the shown
        // text is no entry of the list, the position is -1, and both are set to no choice and
        // their text emptied.
        const int sira = k->findText(k->currentText());
        for (const char* n : {"CMB_OGRETMEN_ADI_SAKLA", "CMB_OGRETMEN_SOYADI_SAKLA"}) {
            liste(n)->setCurrentIndex(sira);
            if (sira < 0)
                liste(n)->setEditText(QString());
        }
        QTableWidget* g = izgara("spKoord");
        // The grid lists the teachers only when there are several; one or none leaves it without
        // rows.
        g->setRowCount(atananlar.size() > 1 ? int(atananlar.size()) : 0);
        for (int i = 0; i < g->rowCount(); ++i)
            g->setItem(i, 0, new QTableWidgetItem(atananlar.at(i)));
    }
    {
        QComboBox* a = liste("cmb_ayrilisnedeni");
        const QString neden = kirp("Ogr_istenayrilis_nedeni");
        // Null picks the empty entry and any other value the first entry equal to it after
        // trimming. If none fits, the first position set in acilis stays.
        for (int i = 0; i < a->count(); ++i)
            if (bos("Ogr_istenayrilis_nedeni") ? a->itemText(i).isEmpty()
                                               : a->itemText(i).trimmed() == neden) {
                a->setCurrentIndex(i);
                break;
            }
    }
    // The insurance days and wages of each month of the year, from the student's rows.
    {
        QHash<int, std::array<double, 3>> aylar;
        bench::HamKomut s(
            h, "SELECT YIL, AY, SGK_GUNU, GUNLUK_UCRET, AYLIK_UCRET FROM Ogrenci_SGK WHERE "
               "TC_KIMLIK_NO = ? "
               "AND ISLETME_ADI IS NOT NULL AND ISE_GIRIS_TARIHI IS NOT NULL");
        s.metin(1, tc);
        while (s.adim()) {
            // Year and month make one key, September 2023 being 202309. A new key starts at three
            // zeros, and several rows of one month, as from two workplaces, add up in days, daily
            // wage and monthly wage.
            std::array<double, 3>& a = aylar[int(s.sayi(0)) * 100 + int(s.sayi(1))];
            for (int k = 0; k < 3; ++k)
                a[std::size_t(k)] += s.sayi(2 + k);
        }
        QTableWidget* prim = izgara("v1");
        double toplam = 0;
        for (int i = 0; i < prim->rowCount(); ++i) {
            // The key is read back from the year and month cells written in acilis. A month
            // without rows yields zeros and so blank cells, and column 4 loses the minimum wage
            // put there at the opening.
            const std::array<double, 3> a = aylar.value(prim->item(i, 0)->text().toInt() * 100 +
                                                        prim->item(i, 1)->text().toInt());
            prim->item(i, 3)->setText(a[0] != 0 ? QString::number(a[0]) : QString());
            prim->item(i, 4)->setText(tutar(a[1], true));
            prim->item(i, 5)->setText(tutar(a[2], false));
            toplam += a[2];
        }
        // The total is that of the monthly wages, whatever the box's name suggests. It is shown
        // without thousands dots: 39001.95 is formatted as "39.001,95" and appears as "39001,95".
        kutu("toplam_prim_gunu")
            ->setText(QLocale(QLocale::Turkish).toString(toplam, 'f', 2).remove(u'.'));
    }
    // The guardian named by his relation, else the father or the mother.
    {
        // Copies name, surname and mobile number from a parent's boxes, which must be filled by
        // then.
        const auto veli = [&](const char* adi, const char* soyadi, const char* cep) {
            kutu("wogrenci_veli_adi")->setText(kutu(adi)->text());
            kutu("txt_veli_soyadi")->setText(kutu(soyadi)->text());
            kutu("txt_Veli_CepTelefon")->setText(kutu(cep)->text());
        };
        // Compared in Turkish capitals, so "anne" counts as "ANNE" and the box is rewritten in
        // that form. Any other relation keeps its spelling and the guardian loaded from the
        // record.
        const QString yakinlik = TurkceBuyukHarf(kutu("wogrenci_veli_yakinlik")->text().trimmed());
        if (yakinlik == u"ANNE" || yakinlik == u"BABA")
            kutu("wogrenci_veli_yakinlik")->setText(yakinlik);
        if (yakinlik == u"ANNE")
            veli("wogrenci_nufus_ana_adi", "txt_anne_soyadi", "txt_Anne_Cep_Telefon");
        else if (yakinlik == u"BABA")
            veli("wogrenci_nufus_baba_adi", "txt_baba_soyadi", "txt_Baba_Cep_Telefon");
        // Comes after the copy by relation, so it acts only when that left no name; the father is
        // tried before the mother.
        if (kutu("wogrenci_veli_adi")->text().trimmed().isEmpty()) {
            if (!kutu("wogrenci_nufus_baba_adi")->text().trimmed().isEmpty())
                veli("wogrenci_nufus_baba_adi", "txt_baba_soyadi", "txt_Baba_Cep_Telefon");
            else if (!kutu("wogrenci_nufus_ana_adi")->text().trimmed().isEmpty())
                veli("wogrenci_nufus_ana_adi", "txt_anne_soyadi", "txt_Anne_Cep_Telefon");
        }
    }
    kutu("wogrenci_numarasi")->setFocus();
}

// Goes through the widgets by name in the hash table's order, which is not fixed, so with several
// differences the one reported may vary between runs. Texts are given plain window first, program
// second.
QString DuzPencere::fark(const QWidget& program) const
{
    for (auto it = m_adlar.cbegin(); it != m_adlar.cend(); ++it) {
        const QString& n = it.key();
        QWidget* d = it.value();
        const QList<QWidget*> bulunan = program.findChildren<QWidget*>(n);
        if (bulunan.isEmpty())
            return n + QStringLiteral(": not in the window");
        // The first widget of that name is compared. The casts below take it to be of the kind the
        // plan recorded, a SpreadGrid standing opposite a QTableWidget.
        const QWidget* p = bulunan.front();
        if (auto* k = qobject_cast<QLineEdit*>(d)) {
            if (k->text() != static_cast<const QLineEdit*>(p)->text())
                return n + QStringLiteral(": \"") + k->text() + QStringLiteral("\" / \"") +
                       static_cast<const QLineEdit*>(p)->text() + u'"';
        } else if (auto* l = qobject_cast<QComboBox*>(d)) {
            auto* pl = static_cast<const QComboBox*>(p);
            // All entries are compared as well as the choice, so a list filled in another order or
            // without its blank item shows up even when both display the same text.
            QStringList a, b;
            for (int i = 0; i < l->count(); ++i)
                a << l->itemText(i);
            for (int i = 0; i < pl->count(); ++i)
                b << pl->itemText(i);
            if (a != b || l->currentText() != pl->currentText() ||
                l->currentIndex() != pl->currentIndex() || l->isEnabled() != pl->isEnabled())
                return n + QStringLiteral(": \"") + l->currentText() +
                       QStringLiteral("\" (%1 of %2) / \"").arg(l->currentIndex()).arg(l->count()) +
                       pl->currentText() +
                       QStringLiteral("\" (%1 of %2)").arg(pl->currentIndex()).arg(pl->count());
        } else if (auto* c = qobject_cast<QAbstractButton*>(d)) {
            // Push buttons that cannot be checked have no state to compare and pass.
            if (c->isCheckable() &&
                c->isChecked() != static_cast<const QAbstractButton*>(p)->isChecked())
                return n + QStringLiteral(": checked %1").arg(c->isChecked());
        } else if (auto* e = qobject_cast<QLabel*>(d)) {
            if (e->text() != static_cast<const QLabel*>(p)->text())
                return n + QStringLiteral(": \"") + e->text() + u'"';
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(d)) {
            if (m->toPlainText() != static_cast<const QPlainTextEdit*>(p)->toPlainText())
                return n + QStringLiteral(": ") + m->toPlainText();
        } else if (auto* t = qobject_cast<QTableWidget*>(d)) {
            const std::vector<QStringList> hucreler =
                bench::IzgaraMetinleri(*static_cast<const grid::SpreadGrid*>(p));
            std::vector<QStringList> bizim;
            for (int r = 0; r < t->rowCount(); ++r) {
                QStringList s;
                // A cell without an item counts as empty text, so it equals an empty cell of the
                // program's grid.
                for (int k = 0; k < t->columnCount(); ++k)
                    s << (t->item(r, k) ? t->item(r, k)->text() : QString());
                bizim.push_back(s);
            }
            if (bizim != hucreler)
                return n + QStringLiteral(": %1 rows / %2").arg(bizim.size()).arg(hucreler.size()) +
                       (bizim.empty() || hucreler.empty()
                            ? QString()
                            : u' ' + bizim.front().join(u'|') + QStringLiteral(" / ") +
                                  hucreler.front().join(u'|'));
        }
    }
    return {};
}

// How many widgets of each kind a window holds, counting a list box's own text box and a
// grid's table, not the parts Qt makes inside them.
std::map<QString, int> turSayilari(const QWidget& w)
{
    std::map<QString, int> sayilar;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        // Widgets of other kinds, such as plain holders, give null and are not counted, so the two
        // windows may nest their boxes differently. The text box inside an editable list box is
        // found as a child of its own and counted as a text box on both sides.
        const char* tur =
            qobject_cast<const QComboBox*>(c)
                ? (static_cast<const QComboBox*>(c)->isEditable() ? "editable list box"
                                                                  : "list box")
            : qobject_cast<const QLineEdit*>(c)      ? "text box"
            : qobject_cast<const QGroupBox*>(c)      ? "frame"
            : qobject_cast<const QTableWidget*>(c)   ? "grid"
            : qobject_cast<const QPushButton*>(c)    ? "button"
            : qobject_cast<const QCheckBox*>(c)      ? "check box"
            : qobject_cast<const QRadioButton*>(c)   ? "option"
            : qobject_cast<const QTabWidget*>(c)     ? "tabs"
            : qobject_cast<const QPlainTextEdit*>(c) ? "text"
            : qobject_cast<const QLabel*>(c)         ? "label"
                                                     : nullptr;
        if (tur)
            ++sayilar[QString::fromLatin1(tur)];
    }
    return sayilar;
}

void BM_KayitPenceresi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    // Must come first: it makes the school of this size current, and both the planning window and
    // the plain window's connection work on the current school.
    const QString numara = okul(boyut).numara();
    const std::vector<Oge> plan = pencerePlani();
    // Declared after the plan it refers to, so it is destroyed before it.
    DuzPencere duz(plan);
    std::unique_ptr<ogrenci_bilgi_kayit> w;
    int mesajlar = 0;
    // Each of the two functions makes one full opening and returns its own seconds, leaving out
    // the clean-up of the previous window and the hiding.
    bench::pairedRatio(
        state, [&] { return pencere(w, numara, mesajlar); },
        [&] {
            const double s = duz.ac(numara);
            duz.gizle();
            return s;
        });
    state.counters["messages"] = mesajlar;
    state.counters["size"] = boyut;
    state.counters["named_boxes"] = duz.adliKutuSayisi();
    // The counts come first because a comparison of values says little if the windows do not hold
    // the same boxes. w is the window of the last run.
    const std::map<QString, int> sayilar = turSayilari(*w);
    if (sayilar != turSayilari(duz.pencere())) {
        // Static, so that the text outlives this function and the pointer given to SkipWithError
        // stays valid.
        static std::string neden;
        neden = "the plain window has other boxes than the record window:";
        for (const auto& [tur, sayi] : sayilar)
            neden += " " + tur.toStdString() + " " + std::to_string(sayi) + "/" +
                     std::to_string(turSayilari(duz.pencere()).count(tur)
                                        ? turSayilari(duz.pencere()).at(tur)
                                        : 0);
        // Marks the result as an error but does not leave the function; the return after it does.
        state.SkipWithError(neden.c_str());
        return;
    }
    // The pages the clerk has not seen yet wait outside their tab widgets on both sides.
    int bekleyen = 0;
    // Only the direct children are counted, as these are the pages themselves and not the boxes on
    // them. A window without such a holder counts as having none aside.
    if (const QWidget* b = w->findChild<QWidget*>(QStringLiteral("BekleyenSekmeler")))
        bekleyen = int(b->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    state.counters["pages_aside"] = bekleyen;
    if (bekleyen != duz.bekleyenSayfaSayisi()) {
        static std::string neden;
        neden = "the plain window keeps " + std::to_string(duz.bekleyenSayfaSayisi()) +
                " pages aside, the record window " + std::to_string(bekleyen);
        state.SkipWithError(neden.c_str());
        return;
    }
    const QString fark = duz.fark(*w);
    if (!fark.isEmpty()) {
        static std::string neden;
        neden =
            "the plain window does not show what the record window shows: " + fark.toStdString();
        state.SkipWithError(neden.c_str());
        return;
    }
    // Last on purpose: the limit is judged only once boxes, waiting pages and values have been
    // found equal.
    bench::sinirDenetle(state, kSinir,
                        "the record window takes more than one and a half times its plain way");
}

} // namespace

// Each size runs a fixed 15 iterations. With manual time the benchmark library reports the seconds
// handed to it, not the whole loop, which also destroys and hides windows.
BENCHMARK(BM_KayitPenceresi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseManualTime();

// Widgets need a QApplication before the first of them is made, so the benchmarks are started
// through the helper for windows and not through the library's stock main.
int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
