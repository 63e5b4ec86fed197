// The definitions window for fields, branches and districts.
#include "settings/definitions/Frm_Tanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/KayitPenceresi.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/ParametrikListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the definitions of one kind as a one-column list with a name box, and passes saves,
// deletes and renames to database functions together with that kind. The constructor builds the
// widgets and leaves the entry controls disabled until setTanimlama_Turu gets a valid kind, which
// fills the list and enables them. The active grid row decides what TanimGoster puts in the box.
// m_degisiklik marks an entry still to be saved: yeniKayit sets it, a save, a delete or the
// display of a stored name clears it, and DegisiklikSor consults it before a new entry or closing.
Frm_Tanimlama::Frm_Tanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Tanimlama"));
    setWindowTitle(QStringLiteral("ALAN/DAL/SEMT TANIMLAMA"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_DETAY"));
    IzgaraBasliklari(*m_izgara, {QString()});
    m_izgara->setColWidth(1, 45);
    m_izgara->setMaxRows(0);
    IzgarayiKilitle(*m_izgara);
    m_izgara->applyLightColours();

    m_etiket = new QLabel(this);
    m_etiket->setObjectName(QStringLiteral("LBL_TANIMLAMA"));
    m_kod = new QLineEdit(this);
    m_kod->setObjectName(QStringLiteral("TXT_KODU"));
    m_etiket->setBuddy(m_kod);

    // The order of the captions is binding: the index also names the button, picks its slot in the
    // connections below and decides in kullanilabilir which buttons are disabled.
    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"), QStringLiteral("&Liste Al"), QStringLiteral("Kayıt &Sil"),
                                 QStringLiteral("&Kaydet"), QStringLiteral("&Çıkış (Esc)")};
    auto* dugmeler = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_komut[static_cast<size_t>(i)] = DugmeOlustur(this, basliklar[i], QStringLiteral("Command2_%1").arg(i));
        dugmeler->addWidget(m_komut[static_cast<size_t>(i)]);
    }
    m_adDegistir = DugmeOlustur(this, QStringLiteral("Ad Değiştir"), QStringLiteral("CMD_KOD_DEGISTIR"));

    auto* giris = new QHBoxLayout;
    giris->addWidget(m_etiket);
    giris->addWidget(m_kod, 1);
    giris->addWidget(m_adDegistir);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(giris);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    m_panel = DegistirmePaneliKur(this, QStringLiteral("AD DEĞİŞTİRME"), QStringLiteral("Command12_0"),
                                  {{QStringLiteral(" Eski Adı"), QStringLiteral("Eski_kodu"), QStringLiteral(" Yeni Adı"),
                                    QStringLiteral("Yeni_Kodu")}});
    m_panel.kutu->setMinimumWidth(420);

    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[1], &QPushButton::clicked, this, [this] { listeAl(); });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { TanimSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { TanimKaydet(); });
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(m_adDegistir, &QPushButton::clicked, this, [this] { adDegistirPaneli(); });
    connect(m_panel.tamam, &QPushButton::clicked, this, [this] { Detay_Degistir(); });
    // The selection helper gets both the pending-change question and the display of the row, so
    // moving through the list uses the same two steps as the buttons.
    m_secim.bagla(*m_izgara, [this] { return DegisiklikSor(); }, [this] { TanimGoster(); });

    resize(560, 480);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    // Without a kind the window is not usable; the dispatcher sets one before showing it.
    kullanilabilir(false);
}

// The kind is stored before anything else because the list, the save and the delete read it from
// m_tur. An unknown kind empties the grid and returns with the controls disabled, while its text
// stays in m_turKodu for the warning in showEvent.
void Frm_Tanimlama::setTanimlama_Turu(const QString& tur)
{
    m_turKodu = tur;
    m_tur = TanimTuruBul(tur);
    const bool gecerli = m_tur.has_value();
    kullanilabilir(gecerli);
    if (!gecerli) {
        m_izgara->setMaxRows(0);
        return;
    }
    ui::BusyCursor kum;
    // Row 0 is the heading row, so the caption goes there and the names start at row 1.
    m_izgara->setText(0, 1, m_tur->izgaraBasligi);
    m_etiket->setText(m_tur->etiket);
    setWindowTitle(m_tur->pencereBasligi);
    TanimListesiDoldur();
    m_izgara->goToCell(1, 1);
    TanimGoster();
    // Filling the window is not a user's change, so the mark is cleared last, even when the list
    // is empty and TanimGoster returned early.
    m_degisiklik.clear();
}

void Frm_Tanimlama::kullanilabilir(bool acik)
{
    // The exit button, m_komut[4], is left out so that the window can still be closed without a
    // valid kind.
    const QList<QWidget*> denetimler{m_kod, m_adDegistir, m_komut[0], m_komut[1], m_komut[2], m_komut[3]};
    for (QWidget* w : denetimler)
        w->setEnabled(acik);
}

void Frm_Tanimlama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_tur)
        ui::messageBox(QStringLiteral("Tanımlama türü geçersiz: \"%1\". Alan, Dal veya Semt tanımlaması seçiniz.")
                           .arg(m_turKodu),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    m_kod->setFocus();
}

void Frm_Tanimlama::TanimListesiDoldur()
{
    m_izgara->setMaxRows(0);
    if (!m_tur)
        return;
    try {
        const QStringList adlar = TanimListesi(ogrenciDb(), *m_tur);
        m_izgara->setMaxRows(static_cast<int>(adlar.size()));
        // Grid rows count from 1 and the list from 0: with three names, row 1 takes adlar.at(0)
        // and row 3 takes adlar.at(2).
        for (int r = 1; r <= adlar.size(); ++r)
            m_izgara->setText(r, 1, adlar.at(r - 1));
    } catch (const db::Error&) {
        // A list that cannot be read stays as far as it came.
    }
}

// With no active row, or with a blank one, the box stays empty and editable. A stored name is
// locked, because typing over it would save a separate entry; changing it goes through the rename
// panel.
void Frm_Tanimlama::TanimGoster()
{
    m_kod->setReadOnly(false);
    m_kod->clear();
    const int satir = AktifSatir(*m_izgara);
    if (satir == 0)
        return;
    const QString ad = m_izgara->text(satir, 1).trimmed();
    m_kod->setText(ad);
    if (!ad.isEmpty()) {
        m_kod->setReadOnly(true);
        m_degisiklik.clear();
    }
}

bool Frm_Tanimlama::DegisiklikSor()
{
    return DegisiklikSorusu(m_degisiklik, [this] { TanimKaydet(); }, m_kod);
}

// A new name gets its own grid row, while an updated one is rewritten where it stands, if the grid
// has it. On a database error the method returns before the mark is cleared, so the text stays in
// the box as an unsaved entry.
void Frm_Tanimlama::TanimKaydet()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    QString ad = m_kod->text();
    try {
        // The nuvri:: prefix is needed because the member of the same name hides the free
        // function.
        const KayitSonucu sonuc = nuvri::TanimKaydet(ogrenciDb(), *m_tur, ad);
        if (sonuc == KayitSonucu::Yeni) {
            m_izgara->setText(IzgarayaSatirEkle(*m_izgara), 1, ad);
        } else if (sonuc == KayitSonucu::Guncellendi) {
            if (const int satir = IzgaraSatiriBul(*m_izgara, ad))
                m_izgara->setText(satir, 1, ad);
        }
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kaydedilemedi.").arg(ad), e);
        return;
    }
    m_degisiklik.clear();
    TanimGoster();
}

void Frm_Tanimlama::TanimSil()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    const QString ad = m_kod->text().trimmed();
    if (ui::messageBox(ad + QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
        return;
    try {
        nuvri::TanimSil(ogrenciDb(), *m_tur, ad);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" silinemedi.").arg(ad), e);
        return;
    }
    // The grid row goes only after the database delete has succeeded; a failed one leaves list,
    // box and mark as they were.
    AktifSatiriSil(*m_izgara);
    m_degisiklik.clear();
    TanimGoster();
}

void Frm_Tanimlama::adDegistirPaneli()
{
    if (!YazmaHakkiKontrol())
        return;
    m_panel.acKapa({TemizleMetin(m_kod->text().trimmed())}, 360, 960);
}

// The old name comes from the panel, not from the name box. Box and active row take the new name
// only when there is a result and sonucuBildir accepts it; otherwise both keep the old one.
void Frm_Tanimlama::Detay_Degistir()
{
    if (!m_tur || !YazmaHakkiKontrol())
        return;
    QString yeni = m_panel.yeni.first()->text();
    const std::optional<DegistirmeSonucu> sonuc = BekleyerekDegistir(QStringLiteral("Ad değiştirilemedi."), [&] {
        return nuvri::Detay_Degistir(ogrenciDb(), *m_tur, m_panel.eski.first()->text(), yeni);
    });
    if (!sonuc ||
        !m_panel.sonucuBildir(*sonuc, QStringLiteral("\"%1\" listede zaten kayıtlı. Ad değiştirilmedi.").arg(yeni)))
        return;
    m_kod->setText(yeni);
    AktifSatiraYaz(*m_izgara, {yeni});
}

// The question comes first because the box is emptied next, and a refusal must leave the typing
// alone. The mark is set even before anything is typed.
void Frm_Tanimlama::yeniKayit()
{
    if (!DegisiklikSor())
        return;
    m_kod->setReadOnly(false);
    m_kod->clear();
    m_degisiklik = QStringLiteral("Y");
    m_kod->setFocus();
}

void Frm_Tanimlama::listeAl()
{
    if (!m_tur)
        return;
    ParametrikListeGoster(this, m_tur->kod);
}

// Staying in the window must keep the database open, so it is closed only after the question has
// been passed.
void Frm_Tanimlama::reject()
{
    if (!DegisiklikSor())
        return;
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
