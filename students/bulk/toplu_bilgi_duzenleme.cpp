// The quick address editing window.
#include "students/bulk/toplu_bilgi_duzenleme.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/bulk/HizliAdres.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/OgrenciListeleri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Builds a window that lists students by workplace and saves corrected addresses for the ticked
// ones. The constructor lays out the grids, connects the signals, opens the database and fills
// both lists, workplaces before students, because the student query reads the workplace ticks.
// Each listed row keeps a hidden copy of its address as read; AdresKayit sends that copy with the
// edited text, and kayitliAdresleriGoster then brings both up to what is stored. The grids are the
// only store of edits, so listing the students again discards unsaved ones. reject closes the
// database the constructor opened.
toplu_bilgi_duzenleme::toplu_bilgi_duzenleme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("toplu_bilgi_duzenleme"));
    setWindowTitle(UygulamaBasligi());

    auto* baslik = new QLabel(QStringLiteral("Hızlı Öğrenci Adres Düzenleme"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    baslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    auto* ipucu1 = new QLabel(QStringLiteral("    !!!!!...İşletme seçimi yapılıp, ekrana gelen "
                                             "öğrencilerin adresleri kontrol edilip "
                                             "kayıt edilir."),
                              this);
    auto* ipucu2 = new QLabel(
        QStringLiteral("    !!!!!...Ekrandaki öğrencileri, ad'a göre, soyad'a göre "
                       "sıralayabilirsiniz. Bunun için, Ekrandaki \"Adı\" yada \"Soyadı\" "
                       "başlıklarına tıklayınız."),
        this);
    for (QLabel* l : {ipucu1, ipucu2}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #a00000;"));
    }

    m_isletmeler =
        SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                             {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 32}, true);
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("SEÇ"), QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"),
         QStringLiteral("SOYADI"), QStringLiteral("SINIFI"), QStringLiteral("SEVİYE"), QString(),
         QStringLiteral("BÖLÜMÜ"), QStringLiteral("İŞYERİ ADI"), QStringLiteral("cinsiyet"),
         QStringLiteral("Adres1"), QStringLiteral("Adres2"), QStringLiteral("Semti"),
         QStringLiteral("İli"), QString(), QString(), QString(), QString(), QString()},
        {4, 11, 14, 14, 7, 7, 2, 18, 24, 6, 26, 26, 14, 12, 1, 1, 1, 1, 1}, true);
    // Adres1 to Il are columns 11 to 14. They must stay consecutive and in this order, because the
    // loops below reach them as Adres1 + i.
    for (int k = Adres1; k <= Il; ++k)
        m_ogrenciler->setColumnType(k, grid::CellType::Text);
    // Columns the list never fills.
    for (int k : {Seviye, Bos, Cinsiyet})
        m_ogrenciler->setColHidden(k, true);
    // Columns 15 to 19 are working data for the save: the four addresses as listed and the listed
    // mark. AdresKayit reads them back from the grid, so they can be hidden but not removed.
    for (int k = ListelenenAdres1; k <= Listelendi; ++k)
        m_ogrenciler->setColHidden(k, true);
    // As text, number 10 would sort before 9. sirala also uses this column to order equal rows.
    m_ogrenciler->setColumnSortsAsNumber(Numara, true);

    auto* isletmeTumu =
        DugmeOlustur(this, QStringLiteral("&Tümü İşaretli"), QStringLiteral("Command5"));
    auto* goster = DugmeOlustur(this, QStringLiteral("Öğrenci Göster"), QStringLiteral("Command4"));
    auto* ogrenciTumu =
        DugmeOlustur(this, QStringLiteral("&Tümü İşaretli"), QStringLiteral("Command3"));
    m_kaydet = DugmeOlustur(this, QStringLiteral("Adres Kayıt"), QStringLiteral("Command2"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 1);
    sol->addWidget(isletmeTumu);
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    auto* sagAlt = new QHBoxLayout;
    sagAlt->addWidget(ogrenciTumu);
    sagAlt->addStretch();
    sagAlt->addWidget(m_kaydet);
    sagAlt->addWidget(cikis);
    sag->addLayout(sagAlt);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol, 1);
    orta->addLayout(sag, 4);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(ipucu1);
    duzen->addWidget(ipucu2);
    duzen->addLayout(orta, 1);
    resize(1280, 700);

    connect(isletmeTumu, &QPushButton::clicked, this,
            [this, isletmeTumu] { TumunuIsaretleDegistir(*m_isletmeler, *isletmeTumu); });
    connect(ogrenciTumu, &QPushButton::clicked, this,
            [this, ogrenciTumu] { TumunuIsaretleDegistir(*m_ogrenciler, *ogrenciTumu); });
    connect(goster, &QPushButton::clicked, this, &toplu_bilgi_duzenleme::OgrencileriListele);
    connect(m_kaydet, &QPushButton::clicked, this, &toplu_bilgi_duzenleme::AdresKayit);
    connect(cikis, &QPushButton::clicked, this, &toplu_bilgi_duzenleme::reject);
    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this, &toplu_bilgi_duzenleme::sirala);
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            [this] { m_kaydet->setEnabled(true); });
    connect(m_ogrenciler, &grid::SpreadGrid::buttonClicked, this,
            [this] { m_kaydet->setEnabled(true); });
    // Enter adds a blank row at the end. It lacks the "1" in Listelendi that listing writes, so a
    // save sends it without listed addresses to compare with.
    connect(m_ogrenciler, &grid::SpreadGrid::enterPressed, this, [this] {
        m_ogrenciler->setMaxRows(m_ogrenciler->maxRows() + 1);
        m_kaydet->setEnabled(true);
    });

    FormuOrtala(this);
    VeritabaniAc();
    IsletmeleriListele();
    OgrencileriListele();
}

// Reads the workplace names and shows them all ticked, so the first student list covers every
// workplace. After a database error the list is still empty, and the grid is left with no rows.
void toplu_bilgi_duzenleme::IsletmeleriListele()
{
    QStringList isletmeler;
    try {
        VeritabaniAcikTut();
        isletmeler = IsletmeAdlariListesi();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("İşletmeler okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    // Going through zero rows drops the old cells and ticks before the new rows are made.
    m_isletmeler->setMaxRows(0);
    m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
    for (int s = 0; s < isletmeler.size(); ++s) {
        // Grid rows start at 1 and the list at 0, so item 0 goes to row 1.
        m_isletmeler->setText(s + 1, 1, QStringLiteral("1"));
        m_isletmeler->setText(s + 1, 2, isletmeler.at(s));
    }
}

// Collects the names of the ticked workplaces, asks for their students and rebuilds the grid from
// the answer. A database error shows a warning and leaves the grid empty, since the old rows are
// cleared either way.
void toplu_bilgi_duzenleme::OgrencileriListele()
{
    ui::BusyCursor kum;
    QStringList secilenler;
    for (int s = 1; s <= m_isletmeler->maxRows(); ++s)
        if (m_isletmeler->text(s, 1).trimmed() == u"1")
            secilenler << m_isletmeler->text(s, 2);
    QList<AdresSatiri> liste;
    try {
        VeritabaniAcikTut();
        liste = IsletmeOgrencileriAdresleri(secilenler);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(liste.size()));
    for (int s = 0; s < liste.size(); ++s) {
        const AdresSatiri& a = liste.at(s);
        const int r = s + 1;
        // Rows start unticked, so a listed student is saved only after the clerk ticks the row.
        m_ogrenciler->setText(r, Sec, QStringLiteral("0"));
        m_ogrenciler->setText(r, Numara, a.kayitli.numara);
        m_ogrenciler->setText(r, Adi, a.kayitli.adi);
        m_ogrenciler->setText(r, Soyadi, a.kayitli.soyadi);
        m_ogrenciler->setText(r, Sinif, a.sinif);
        m_ogrenciler->setText(r, Bolum, a.bolum);
        m_ogrenciler->setText(r, Isyeri, a.isletme);
        // Each address part is written twice, once to be edited and once as the hidden original.
        // For i = 2 the district goes to columns 13 and 17.
        for (int i = 0; i < 4; ++i) {
            m_ogrenciler->setText(r, Adres1 + i, a.adres[i]);
            m_ogrenciler->setText(r, ListelenenAdres1 + i, a.adres[i]);
        }
        m_ogrenciler->setText(r, Listelendi, QStringLiteral("1"));
    }
}

// Turns the ticked rows into save records, stores them, then refreshes the grid before reporting
// problems. Without the write right it stops before reading any row.
void toplu_bilgi_duzenleme::AdresKayit()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    QList<AdresKaydi> satirlar;
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
        if (m_ogrenciler->text(s, Sec).trimmed() != u"1")
            continue;
        AdresKaydi k;
        // Number, name and surname together identify the student. They are taken untrimmed from
        // the grid, and kayitliAdresleriGoster matches rows on the same three texts.
        k.kayitli = {m_ogrenciler->text(s, Numara), m_ogrenciler->text(s, Adi),
                     m_ogrenciler->text(s, Soyadi)};
        for (int i = 0; i < 4; ++i)
            k.adres[i] = m_ogrenciler->text(s, Adres1 + i);
        // Only rows marked as listed have an original address. For others k.listelenen stays
        // unset, so a hand-added row is not mistaken for one whose listed address was blank.
        if (m_ogrenciler->text(s, Listelendi) == u"1") {
            std::array<QString, 4> listelenen;
            for (int i = 0; i < 4; ++i)
                listelenen[i] = m_ogrenciler->text(s, ListelenenAdres1 + i);
            k.listelenen = listelenen;
        }
        satirlar.append(k);
    }
    TopluBilgiKayitSonucu sonuc;
    {
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        sonuc = AdresleriKaydet(satirlar);
    }
    m_kaydet->setEnabled(false);
    kayitliAdresleriGoster(sonuc);
    TopluKayitSorunlariniBildir(sonuc);
}

// Looks for each returned student in the grid by number, name and surname. The search goes on
// after a match, so a student shown in several rows is updated in all of them.
void toplu_bilgi_duzenleme::kayitliAdresleriGoster(const TopluBilgiKayitSonucu& sonuc)
{
    const std::array<QString, 4>& sutunlar = AdresSutunlari();
    for (const KayitliDegerler& g : sonuc.guncel) {
        for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
            if (m_ogrenciler->text(s, Numara) != g.kayitli.numara ||
                m_ogrenciler->text(s, Adi) != g.kayitli.adi ||
                m_ogrenciler->text(s, Soyadi) != g.kayitli.soyadi)
                continue;
            for (int i = 0; i < 4; ++i) {
                // The values are looked up by lower-case column name, hence toLower.
                const QString kayitli =
                    NullTrim(g.degerler.value(sutunlar[static_cast<size_t>(i)].toLower()));
                // The hidden copy is replaced every time, while the visible cell changes only if
                // AyniDeger finds a difference. If the stored district is "Merkez" and the cell
                // already agrees, only column 17 is written.
                m_ogrenciler->setText(s, ListelenenAdres1 + i, kayitli);
                if (!AyniDeger(m_ogrenciler->text(s, Adres1 + i), kayitli))
                    m_ogrenciler->setText(s, Adres1 + i, kayitli);
            }
            // A row added by hand counts as listed from here on, so its next save carries
            // addresses to compare with.
            m_ogrenciler->setText(s, Listelendi, QStringLiteral("1"));
        }
    }
}

// Sorts on the clicked column and then on the student number, so a click on Soyadi uses columns 4
// and 2. Headers after Isyeri (column 9), such as the addresses, do nothing. Hidden cells belong
// to their row and must move with it, or the comparison at save would use another student's
// address.
void toplu_bilgi_duzenleme::sirala(int kolon)
{
    if (kolon >= Sec && kolon <= Isyeri)
        m_ogrenciler->sortRows({{kolon, true}, {Numara, true}});
}

// The exit button and, through QDialog, the Esc key both end here, so the database is closed on
// either way out.
void toplu_bilgi_duzenleme::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
