// The student search window.
#include "students/bulk/Frm_OgrenciArama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Searches students by number, TC number and names across schools and can copy a found one into
// the working school. Ara gathers the boxes and the ticked years into a request, passes it to
// OgrenciAra and writes the answer into the results grid. The answer itself is not kept: Aktar
// builds its student again from the cells of the active row. The grid's headings, the cell list in
// Ara and the Sutun enum must therefore stay in the same order.
constexpr int kFotoYuksekligi = 64;

} // namespace

Frm_OgrenciArama::Frm_OgrenciArama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_OgrenciArama"));
    setWindowTitle(QStringLiteral("TÜM KURUMLARDA ÖĞRENCİ ARAMA"));

    m_numara = KutuOlustur(this, QStringLiteral("TXT_OGRENCI_NO"), 10);
    m_tc = KutuOlustur(this, QStringLiteral("TXT_KIMLIK_NO"), 11);
    m_adi = KutuOlustur(this, QStringLiteral("TXT_ADI"));
    m_soyadi = KutuOlustur(this, QStringLiteral("TXT_SOYADI"));
    auto* kutular = new QGridLayout;
    // Label and box are paired here so that the loop can lay them out and link each label to its
    // box.
    const std::pair<const char*, QLineEdit*> satirlar[] = {{" Öğrenci Numarası", m_numara},
                                                           {" T.C. Kimlik No", m_tc},
                                                           {" Adı", m_adi},
                                                           {" Soyadı", m_soyadi}};
    int s = 0;
    for (const auto& [etiket, kutu] : satirlar) {
        // The captions hold Turkish letters in UTF-8; reading them as Latin-1 would garble "Ö" and
        // "ğ".
        auto* l = new QLabel(QString::fromUtf8(etiket), this);
        l->setBuddy(kutu);
        kutular->addWidget(l, s, 0);
        // The row number goes up only here, after the label has been placed, so both land in the
        // same row.
        kutular->addWidget(kutu, s++, 1);
    }
    m_tumDonemler = new QCheckBox(this);
    m_tumDonemler->setObjectName(QStringLiteral("picSelect"));
    m_donemler = SutunluListeIzgarasi(this, QStringLiteral("spr_donem"),
                                      {QString(), QStringLiteral("Dönem Yıl")}, {3, 12}, true);
    auto* donemUstu = new QHBoxLayout;
    donemUstu->addWidget(m_tumDonemler);
    donemUstu->addWidget(new QLabel(QStringLiteral("Dönem Seç"), this));
    donemUstu->addStretch();
    auto* donemKutusu = new QVBoxLayout;
    donemKutusu->addLayout(donemUstu);
    donemKutusu->addWidget(m_donemler, 1);

    QPushButton* ara = DugmeOlustur(this, QStringLiteral("ÖĞRENCİ ARA"), QStringLiteral("CMD_ARA"));
    QPushButton* aktar = DugmeOlustur(this, QStringLiteral("ÖĞRENCİYİ BU KURUMA AKTAR"),
                                      QStringLiteral("CMD_AKTAR"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(ara);
    dugmeler->addWidget(aktar);
    dugmeler->addWidget(cikis);
    dugmeler->addStretch();

    // Heading n is column n of Sutun: "Resim" is the seventh and Resim is 7, "Yılı" the ninth and
    // Yil is 9.
    m_sonuclar = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Kurum Adı"), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
         QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıfı"),
         QStringLiteral("Resim"), QStringLiteral("Kurum Kodu"), QStringLiteral("Yılı")},
        {30, 10, 12, 14, 14, 7, 9, 9, 6});

    auto* ust = new QHBoxLayout;
    ust->addLayout(kutular, 2);
    ust->addLayout(donemKutusu, 1);
    ust->addLayout(dugmeler);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_sonuclar, 1);
    resize(1100, 640);

    setTabOrder(m_numara, m_tc);
    setTabOrder(m_tc, m_adi);
    setTabOrder(m_adi, m_soyadi);
    setTabOrder(m_soyadi, ara);
    // Sets each year to the box's new state, so ticks made singly before are overwritten both
    // ways.
    connect(m_tumDonemler, &QCheckBox::toggled, this, [this](bool isaretli) {
        for (int r = 1; r <= m_donemler->maxRows(); ++r)
            m_donemler->setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(ara, &QPushButton::clicked, this, &Frm_OgrenciArama::Ara);
    connect(aktar, &QPushButton::clicked, this, &Frm_OgrenciArama::Aktar);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    FormuOrtala(this);
    // Comes last because it fills m_donemler, which has to exist by then.
    DonemleriDoldur();
}

// When the years cannot be read the message is shown and the grid ends up empty. SeciliDonemler
// then returns no year, and a search can still be made.
void Frm_OgrenciArama::DonemleriDoldur()
{
    QStringList donemler;
    try {
        donemler = AramaDonemleri();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Dönemler okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    m_donemler->setMaxRows(0);
    m_donemler->setMaxRows(static_cast<int>(donemler.size()));
    for (int r = 0; r < donemler.size(); ++r) {
        // Years start unticked; the list counts from 0 and the grid from 1, hence r + 1.
        m_donemler->setText(r + 1, 1, QStringLiteral("0"));
        m_donemler->setText(r + 1, 2, donemler.at(r));
    }
}

QStringList Frm_OgrenciArama::SeciliDonemler() const
{
    QStringList secili;
    for (int r = 1; r <= m_donemler->maxRows(); ++r)
        if (m_donemler->text(r, 1).trimmed() == u"1")
            secili << m_donemler->text(r, 2).trimmed();
    return secili;
}

void Frm_OgrenciArama::Ara()
{
    // The old results go first, so they do not stay beside new criteria when the request is empty
    // or the search fails.
    m_sonuclar->setMaxRows(0);
    AramaIstegi istek;
    istek.numara = m_numara->text().trimmed();
    istek.tc = m_tc->text().trimmed();
    istek.adi = m_adi->text().trimmed();
    istek.soyadi = m_soyadi->text().trimmed();
    istek.donemler = SeciliDonemler();
    if (istek.bos())
        return;
    AramaSonucu sonuc;
    try {
        // Lives inside the try block, so it is destroyed before the catch block shows its message.
        ui::BusyCursor kum;
        sonuc = OgrenciAra(istek);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Arama yapılamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    m_sonuclar->setMaxRows(static_cast<int>(sonuc.ogrenciler.size()));
    for (int i = 0; i < sonuc.ogrenciler.size(); ++i) {
        const BulunanOgrenci& b = sonuc.ogrenciler.at(i);
        const int r = i + 1;
        // The order is that of Sutun. The empty string at index 6 holds the place of the picture
        // column (7), so that school number and year still fall on columns 8 and 9.
        const QStringList hucreler{b.okulAdi, b.numara,  b.tc,     b.adi, b.soyadi,
                                   b.sinif,   QString(), b.okulNo, b.yil};
        // Text is not written to the picture column, which loadPicture fills below.
        for (int k = 0; k < hucreler.size(); ++k)
            if (k + 1 != Resim)
                m_sonuclar->setText(r, k + 1, hucreler.at(k));
        // The row is made taller only when the picture was really loaded; rows without one keep
        // the normal height.
        if (!b.fotoYolu.isEmpty() && m_sonuclar->loadPicture(r, Resim, b.fotoYolu))
            m_sonuclar->setRowHeight(r, kFotoYuksekligi);
    }
    // Databases that could not be read do not spoil the search: the students from the others are
    // in the grid before the message names those left out.
    if (!sonuc.okunamayanlar.isEmpty())
        ui::messageBox(QStringLiteral("Şu veritabanları okunamadı; arama diğerlerinde yapıldı:\n") +
                           sonuc.okunamayanlar.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Fills only the five members that name the student and his school and year; the others keep their
// defaults. With no active row an empty student is passed on, so that case reaches
// OgrenciyiBuKurumaAktar as well.
void Frm_OgrenciArama::Aktar()
{
    const int r = m_sonuclar->activeRow();
    BulunanOgrenci o;
    if (r > 0) {
        o.numara = m_sonuclar->text(r, Numara).trimmed();
        o.adi = m_sonuclar->text(r, Adi).trimmed();
        o.soyadi = m_sonuclar->text(r, Soyadi).trimmed();
        o.okulNo = m_sonuclar->text(r, KurumKodu).trimmed();
        o.yil = m_sonuclar->text(r, Yil).trimmed();
    }
    OgrenciyiBuKurumaAktar(o);
}

} // namespace nuvri
