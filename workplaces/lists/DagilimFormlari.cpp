// The distribution forms of workplaces by staff size.
#include "workplaces/lists/DagilimFormlari.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/lists/IsletmeIstatistigi.h"
#include "workplaces/lists/ListeYardimcilari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Finds the workplaces whose staff count lies on the chosen side of a limit, shows them in a grid
// and prints that grid. The shared window checks the limit and then calls ara, which each of the
// two windows implements: one gives a row per field of study with its student counts, the other a
// row per workplace with its staff count. Both judge a workplace with alinir on the staff count of
// its card. The report handler reads the finished grid by row and column number, so the column
// order in the constructor, in both ara methods and in fetchData must agree.
qint64 personelSayisi(const IsletmeKarti& k)
{
    return static_cast<qint64>(NullToZero(k.gIsletmePersonelSayisi));
}

// The cards of every workplace read in one pass, each found as a load by name finds it
// (K_Adi = the name, so a name with blanks the stored one lacks finds none); the bank and the
// student counts, which neither form shows, are not read.
class Kartlar {
public:
    Kartlar() : m_kartlar(ogrenciDb(), IsletmeKartlari::Ad::Saklandigi) {}
    // The card of the workplace, empty when none has that name.
    const IsletmeKarti& operator[](const QString& ad) const
    {
        // The reference points into this object, at a card or at the shared empty one, so it must
        // not be used after the Kartlar is gone. A name without a card is judged by the staff
        // count of the empty card.
        const IsletmeKarti* k = m_kartlar.bul(ad);
        return k ? *k : m_bos;
    }

private:
    // The class keyword makes the name mean the type even where a function or variable with the
    // same name is in scope.
    class IsletmeKartlari m_kartlar;
    IsletmeKarti m_bos;
};

} // namespace

// Builds the controls both windows share; tur chooses the labels, the wording of the options and
// the columns of the result grid, seven for students and five for staff.
DagilimPenceresi::DagilimPenceresi(const QString& ad, DagilimTuru tur, QWidget* ust)
    : BelgePenceresi(ad, ust), m_tur(tur)
{
    const bool ogrenci = tur == DagilimTuru::Ogrenci;
    QLabel* baslik_ = baslikEtiketi(ogrenci ? QStringLiteral("İşletme Dağılım Listesi (Öğrenci)")
                                            : QStringLiteral("İşletme Dağılım Listesi (Personel)"));
    baslik_->setObjectName(QStringLiteral("Label1"));

    m_sinir = new QLineEdit(QStringLiteral("20"), this);
    m_sinir->setObjectName(QStringLiteral("txt_sinirlama"));
    ui::setMinimumChars(m_sinir);
    // Used only in the title, where it follows the limit directly, as in 20'DEN. It is editable
    // because the ending changes with the number.
    m_ek = new QLineEdit(QStringLiteral("'DEN"), this);
    m_ek->setObjectName(QStringLiteral("Text1"));
    ui::setMinimumChars(m_ek);
    // The cap is taken from the minimum width, so it has to be set after setMinimumChars.
    for (QLineEdit* kutu : {m_sinir, m_ek})
        kutu->setMaximumWidth(kutu->minimumWidth());
    auto* sinirEtiketi = new QLabel(ogrenci ? QStringLiteral(" Verilen Personel Sınırı")
                                            : QStringLiteral(" Verilen Öğrenci Sınırı"),
                                    this);
    sinirEtiketi->setBuddy(m_sinir);
    m_opt1 = new QRadioButton(ogrenci ? QStringLiteral(">= (EŞİT veya FAZLA)") : QStringLiteral(">"), this);
    m_opt1->setObjectName(QStringLiteral("Opt1"));
    m_opt1->setChecked(true);
    m_opt2 = new QRadioButton(ogrenci ? QStringLiteral("< (AZ)") : QStringLiteral("<"), this);
    m_opt2->setObjectName(QStringLiteral("Opt2"));

    if (ogrenci)
        m_sonuc = SutunluListeIzgarasi(this, QStringLiteral("v1"),
                                       {QStringLiteral("İŞLETME ADI"), QStringLiteral("ADRESİ"),
                                        QStringLiteral("TELEFON"), QStringLiteral("ALAN/DAL"),
                                        QStringLiteral("ÖĞR. SAYISI"), QStringLiteral("Kız Öğr."),
                                        QStringLiteral("Erkek Öğr.")},
                                       {30, 34, 14, 24, 10, 8, 9}, false);
    else
        m_sonuc = SutunluListeIzgarasi(this, QStringLiteral("v1"),
                                       {QStringLiteral("İŞLETME ADI"), QStringLiteral("ADRESİ"),
                                        QStringLiteral("TELEFON"), QStringLiteral("BÖLÜM"),
                                        QStringLiteral("PERSONEL SAYISI")},
                                       {32, 40, 16, 16, 14}, false);

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&İşletme Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis_ = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &DagilimPenceresi::IsletmeGoster);
    connect(listeAl, &QPushButton::clicked, this, &DagilimPenceresi::ListeAl);
    connect(m_sinir, &QLineEdit::returnPressed, this, &DagilimPenceresi::IsletmeGoster);

    auto* secenekler = new QGroupBox(this);
    auto* secenekDuzeni = new QHBoxLayout(secenekler);
    // Adding the buttons to this layout makes the group box their parent, and Qt lets only one
    // radio button under the same parent be checked.
    secenekDuzeni->addWidget(m_opt1);
    secenekDuzeni->addWidget(m_opt2);
    auto* ust_ = new QHBoxLayout;
    ust_->addWidget(sinirEtiketi);
    ust_->addWidget(m_sinir);
    ust_->addWidget(m_ek);
    ust_->addWidget(secenekler);
    ust_->addWidget(goster);
    ust_->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik_);
    duzen->addLayout(ust_);
    duzen->addWidget(m_sonuc, 1);
    duzen->addLayout(dugmeler);
    resize(1200, 640);
}

// With a limit of 20, a staff of 20 is taken by the first option in the student window (>=) but
// not in the staff window (>). The second option is the same in both: 19 is taken, 20 is not.
bool DagilimPenceresi::alinir(qint64 personel, qint64 sinir) const
{
    if (m_opt1->isChecked())
        return m_tur == DagilimTuru::Ogrenci ? personel >= sinir : personel > sinir;
    return m_opt2->isChecked() && personel < sinir;
}

void DagilimPenceresi::IsletmeGoster()
{
    bool tamSayi = false;
    // Blanks around the number are ignored, so " 20 " is accepted; an empty box, "20,5" or "abc"
    // fails. A negative whole number passes.
    const qint64 sinir = m_sinir->text().trimmed().toLongLong(&tamSayi);
    if (!tamSayi) {
        ui::messageBox(QStringLiteral("Verilen sınır bir tam sayı olmalıdır."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        m_sinir->setFocus();
        return;
    }
    // Set after the refusal above, so the warning is not shown under the wait cursor. It lasts
    // until the method returns.
    ui::BusyCursor bekle;
    // Every row is read before the grid is emptied and filled, so the reads do not run over the
    // freed cells of the last search.
    std::vector<QStringList> satirlar;
    // satirlar is assigned only once ara has returned, so a read that throws part way leaves it
    // empty and not half filled.
    oku([&] { satirlar = ara(sinir); });
    m_sonuc->setMaxRows(0);
    m_sonuc->setMaxRows(static_cast<int>(satirlar.size()));
    // Grid rows and columns count from 1, the vector and the lists from 0, hence the two
    // subtractions.
    for (int satir = 1; satir <= m_sonuc->maxRows(); ++satir) {
        const QStringList& hucreler = satirlar[static_cast<std::size_t>(satir - 1)];
        for (int sutun = 1; sutun <= hucreler.size(); ++sutun)
            m_sonuc->setText(satir, sutun, hucreler.at(sutun - 1));
    }
    if (m_sonuc->maxRows() == 0)
        m_sonuc->setMaxRows(1);
}

// Built from the boxes as they stand at the call. With the starting values the middle part reads
// "20'DEN ÇOK İŞÇİ ÇALIŞTIRAN".
QString DagilimPenceresi::baslik() const
{
    return QStringLiteral("Nuvri SAYILI YASA GEREĞİ MESLEK - TEKNİK ÖĞRETİM OKUL ÖĞRENCİLERİNİN ") +
           m_sinir->text() + m_ek->text() + QLatin1Char(' ') +
           (m_opt1->isChecked() ? QStringLiteral("ÇOK") : QStringLiteral("AZ")) +
           QStringLiteral(" İŞÇİ ÇALIŞTIRAN İŞLETMELERİN DAĞILIM FORMU");
}

void DagilimPenceresi::ListeAl()
{
    DagilimFormuRaporu isleyici(*m_sonuc, m_tur, baslik());
    BelgeyiOnizle(QStringLiteral("workplaces"), DagilimFormuRaporu::raporAdi(m_tur), isleyici,
                  DagilimFormuRaporu::disaAktarmaAdi(m_tur), this);
}

isletme_listesi_dagilim::isletme_listesi_dagilim(QWidget* ust)
    : DagilimPenceresi(QStringLiteral("isletme_listesi_dagilim"), DagilimTuru::Ogrenci, ust)
{
    ac();
}

// The student counts and the cards are each gathered once before the loop, which then looks them
// up by workplace name. A workplace that passes the limit but has no counted field adds no row.
std::vector<QStringList> isletme_listesi_dagilim::ara(qint64 sinir)
{
    SayimKosulu kosul;
    // Restricts the counts to students who have not left.
    kosul.ayrilmamis = true;
    const IsletmeAlanSayimlari sayimlar = IsletmeAlanSayimlari::say(kosul);
    const Kartlar kartlar;
    std::vector<QStringList> satirlar;
    for (const QString& ad : IsletmeAdlari()) {
        const IsletmeKarti& k = kartlar[ad];
        if (!alinir(personelSayisi(k), sinir) || ad.trimmed().isEmpty())
            continue;
        // The name, address and telephone go only on the workplace's first row. One with two
        // fields gives two rows, the second starting with three empty cells, so that it reads as a
        // block.
        bool ilk = true;
        for (const auto& [alan, s] : sayimlar.alanlar(ad)) {
            satirlar.push_back({ilk ? ad : QString(), ilk ? k.gIsletmeAdresi : QString(),
                                ilk ? k.gIsletmeTelefon : QString(), alan, QString::number(s.hepsi),
                                QString::number(s.kiz), QString::number(s.erkek)});
            ilk = false;
        }
    }
    return satirlar;
}

// Keeps the workplace names in a hidden grid that ara walks on each search. The names are read
// once, when the window opens, whereas the cards are read again for every search.
isletme_listesi_dagilim_personel::isletme_listesi_dagilim_personel(QWidget* ust)
    : DagilimPenceresi(QStringLiteral("isletme_listesi_dagilim_personel"), DagilimTuru::Personel, ust)
{
    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("V2"), {QStringLiteral("İŞLETME ADI")},
                                        {30}, false);
    m_isletmeler->hide();
    m_sonuc->setMaxRows(1);
    ac();
    oku([this] {
        for (const QString& ad : IsletmeAdlari())
            SatirEkle(*m_isletmeler, {ad});
    });
}

std::vector<QStringList> isletme_listesi_dagilim_personel::ara(qint64 sinir)
{
    const Kartlar kartlar;
    std::vector<QStringList> satirlar;
    QString onceki;
    for (int satir = 1; satir <= m_isletmeler->maxRows(); ++satir) {
        const QString ad = m_isletmeler->text(satir, 1);
        const IsletmeKarti& k = kartlar[ad];
        if (!alinir(personelSayisi(k), sinir))
            continue;
        // A name equal to the last one taken, apart from blanks at the ends, leaves its name,
        // address and telephone empty. "ABC" followed by "ABC " therefore prints the name once.
        // Rows the limit rejects do not change onceki.
        const bool ayni = ad.trimmed() == onceki;
        // The empty fourth cell stands for the section column, which this search does not fill; it
        // keeps the staff count in column 5, where fetchData reads it.
        satirlar.push_back({ayni ? QString() : ad, ayni ? QString() : k.gIsletmeAdresi,
                            ayni ? QString() : k.gIsletmeTelefon, QString(),
                            SifirsizSayi(k.gIsletmePersonelSayisi)});
        onceki = ad.trimmed();
    }
    return satirlar;
}

// The grid is kept by reference and read while the report runs, so it must outlive the handler.
// The title is the handler's own copy, fixed when it is created.
DagilimFormuRaporu::DagilimFormuRaporu(const grid::SpreadGrid& sonuc, DagilimTuru tur, QString baslik)
    : m_sonuc(sonuc), m_tur(tur), m_baslik(std::move(baslik))
{
}

QString DagilimFormuRaporu::raporAdi(DagilimTuru tur)
{
    return tur == DagilimTuru::Ogrenci ? QStringLiteral("Act_IsletmelerinDagilimFormu1")
                                       : QStringLiteral("Act_IsletmelerinDagilimFormu2");
}

QString DagilimFormuRaporu::disaAktarmaAdi(DagilimTuru tur)
{
    return tur == DagilimTuru::Ogrenci ? QStringLiteral("ISLETME_DAGILIM_FORMU")
                                       : QStringLiteral("ISLETME_DAGILIM_FORMU2");
}

void DagilimFormuRaporu::reportStart(report::Report& rapor)
{
    const bool ogrenci = m_tur == DagilimTuru::Ogrenci;
    // The two layouts name these fields differently, even down to the case of one letter, so the
    // type has to choose the name.
    BelgeAlaniYaz(rapor, ogrenci ? QStringLiteral("lblbaslik") : QStringLiteral("lblBaslik"), m_baslik);
    BelgeAlaniYaz(rapor, ogrenci ? QStringLiteral("lblOrgYil") : QStringLiteral("lblDersyili"),
                  oturum().gDersYili + QStringLiteral(" ÖĞRETİM YILI"));
    // Starts the report from the first grid row again if the same handler is run more than once.
    m_sira = 0;
}

// Returns false for each row it fills and true once the rows run out. m_sira is raised before use,
// so the first call reads grid row 1; with three rows the fourth call ends the report.
bool DagilimFormuRaporu::fetchData(report::Report& rapor)
{
    ++m_sira;
    if (m_sira > m_sonuc.maxRows())
        return true;
    const auto hucre = [this](int sutun) { return m_sonuc.text(m_sira, sutun); };
    // Prints a cell holding exactly "0" as blank and passes other text through unchanged.
    const auto sifirsiz = [&hucre](int sutun) {
        return hucre(sutun) == QLatin1String("0") ? QString() : hucre(sutun);
    };
    // This numbers grid rows, not workplaces: in the student form a workplace with three fields
    // takes three numbers.
    BelgeAlaniYaz(rapor, QStringLiteral("fldSira"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("fldIsletme"), hucre(1));
    BelgeAlaniYaz(rapor, QStringLiteral("fldAdres"), hucre(2));
    BelgeAlaniYaz(rapor, QStringLiteral("fldTelefon"), hucre(3));
    // The staff form ends here, because its grid has no columns 6 and 7 to read.
    if (m_tur == DagilimTuru::Personel) {
        BelgeAlaniYaz(rapor, QStringLiteral("fldPersonel"), sifirsiz(5));
        return false;
    }
    BelgeAlaniYaz(rapor, QStringLiteral("fldBolum"), hucre(4));
    BelgeAlaniYaz(rapor, QStringLiteral("fldKiz"), sifirsiz(6));
    BelgeAlaniYaz(rapor, QStringLiteral("fldErkek"), sifirsiz(7));
    // Adds the girls' and boys' cells, so 4 and 3 print 7; column 5 is not read. The sum does not
    // go through sifirsiz, so a total of zero prints as 0.
    BelgeAlaniYaz(rapor, QStringLiteral("fldToplam"),
                  QString::number(static_cast<qint64>(NullToZero(hucre(6)) + NullToZero(hucre(7)))));
    return false;
}

} // namespace nuvri
