// The work-accident notification window.
#include "workplaces/forms/Frm_IsKazasiFormu.h"

#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/forms/HatirlananMetinler.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Collects the data of one work-accident notice and previews it. The constructor builds the boxes,
// wires the keys, then fills the document number and five worker counts from the remembered
// settings. Index 0 of m_sayilar is the total and 1 to 5 are the counts; a change in any of them
// runs toplamiHesapla, which rewrites the total. Printing and the exit steps both store the
// settings, and printing then hands the snapshot made by bilgi() to the report handler.
Frm_IsKazasiFormu::Frm_IsKazasiFormu(QWidget* parent)
    : OgrenciFormPenceresi(QStringLiteral("Frm_IsKazasiFormu"),
                           QStringLiteral("İŞ KAZASI VE MESLEK HASTALIĞI BİLDİRİM FORMU"), parent)
{
    m_adiSoyadi = kutu("TXT_ADI_SOYADI");
    m_sayi = kutu("TXT_SAYI");

    auto* ust = new QGridLayout;
    int satir = 0;
    auto ekle = [&](const QString& baslik, QWidget* w, QWidget* yan = nullptr) {
        ust->addWidget(new QLabel(baslik, this), satir, 0);
        ust->addWidget(w, satir, 1);
        if (yan)
            ust->addWidget(yan, satir, 2);
        ++satir;
    };
    ekle(QStringLiteral(" Öğrenci No"), m_no, m_sec);
    ekle(QStringLiteral(" Adı ve Soyadı"), m_adiSoyadi);
    ekle(QStringLiteral(" Belgenin Düzenlendiği Sayı"), m_sayi);
    ekle(QStringLiteral(" Belgenin Düzenlendiği Tarih"), m_tarih);
    m_ana->addLayout(ust);

    auto* cerceve = new QGroupBox(QStringLiteral("İşçi Sayısı"), this);
    auto* sayiIzgarasi = new QGridLayout(cerceve);
    static const char* const basliklar[] = {" Toplam", " Erkek", " Kadın", " Özürlü", " Terör Mağduru",
                                            " Stajyer-Çırak"};
    // One filter serves all six boxes; besides digits it lets a comma through.
    auto* suzgec = new RakamSuzgeci(QStringLiteral(","), this);
    for (int i = 0; i < 6; ++i) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QStringLiteral("TXT_ISCI_SAYISI%1").arg(i));
        k->installEventFilter(suzgec);
        m_sayilar[static_cast<size_t>(i)] = k;
        connect(k, &QLineEdit::textChanged, this, &Frm_IsKazasiFormu::toplamiHesapla);
    }
    for (int i = 1; i <= 6; ++i) {
        // For i = 1 to 5 the index is i itself, in rows 0 to 4; for i = 6 it is 0, which puts the
        // total in row 5.
        const int dizin = i % 6; // the total last
        sayiIzgarasi->addWidget(new QLabel(QString::fromUtf8(basliklar[dizin]), cerceve), i - 1, 0);
        sayiIzgarasi->addWidget(m_sayilar[static_cast<size_t>(dizin)], i - 1, 1);
    }
    m_ana->addWidget(cerceve);

    dugmeleriEkle({m_adiSoyadi, m_sayi, m_tarih, m_sayilar[1], m_sayilar[2], m_sayilar[3], m_sayilar[4],
                   m_sayilar[5], m_sayilar[0]});

    // Qt asks the filter installed last first, so the chain sees Enter before the digit filter can
    // swallow it. The total box has no next box, and Enter there ends in the digit filter.
    auto* zincir = new TusZinciri(this);
    zincir->ileri(m_adiSoyadi, m_sayi);
    zincir->ileri(m_tarih, m_sayi);
    zincir->ileri(m_sayi, m_sayilar[1]);
    for (int i = 1; i < 5; ++i)
        zincir->ileri(m_sayilar[static_cast<size_t>(i)], m_sayilar[static_cast<size_t>(i + 1)]);
    zincir->ileri(m_sayilar[5], m_sayilar[0]);

    const IsKazasiAyarlari ayarlar = IsKazasiAyarOku();
    m_sayi->setText(ayarlar.sayi);
    // The stored counts start at 0 and leave out the total, so stored count 0 goes to box 1 and
    // stored count 4 to box 5.
    for (int i = 0; i < 5; ++i)
        m_sayilar[static_cast<size_t>(i + 1)]->setText(ayarlar.isciSayilari[static_cast<size_t>(i)]);
    // Needed when all remembered counts are empty: setting an empty box to empty text sends no
    // textChanged, and the total would not be worked out.
    toplamiHesapla();
    ac();
    m_no->setFocus();
}

void Frm_IsKazasiFormu::toplamiHesapla()
{
    std::array<QString, 5> sayilar;
    for (int i = 0; i < 5; ++i)
        sayilar[static_cast<size_t>(i)] = m_sayilar[static_cast<size_t>(i + 1)]->text();
    const QString toplam = IsciToplami(sayilar);
    // Writing the total fires this method again through the box's own textChanged; on that second
    // pass the texts match and it stops. Text typed into the total box is replaced in the same
    // way.
    if (m_sayilar[0] && m_sayilar[0]->text() != toplam)
        m_sayilar[0]->setText(toplam);
}

void Frm_IsKazasiFormu::KazaOgrenciBul()
{
    oku([this] {
        const BelgeOgrencisi o = BelgeOgrencisiBul(m_no->text());
        if (!o.bulundu())
            return;
        m_adiSoyadi->setText(o.metin(QStringLiteral("Ogr_Adi")) + QLatin1Char(' ') +
                             o.metin(QStringLiteral("ogr_Soyadi")));
        m_sayi->setFocus();
    });
}

IsKazasiFormBilgisi Frm_IsKazasiFormu::bilgi() const
{
    IsKazasiFormBilgisi b;
    b.ogrenciNo = m_no->text();
    b.adiSoyadi = m_adiSoyadi->text();
    b.sayi = m_sayi->text();
    b.tarih = m_tarih->date();
    // Here the indexes match one to one, total included, unlike in ayarYaz, which skips the total
    // because it is worked out again on opening.
    for (int i = 0; i < 6; ++i)
        b.isciSayilari[static_cast<size_t>(i)] = m_sayilar[static_cast<size_t>(i)]->text();
    return b;
}

void Frm_IsKazasiFormu::ayarYaz()
{
    IsKazasiAyarlari ayarlar;
    ayarlar.sayi = m_sayi->text();
    for (int i = 0; i < 5; ++i)
        ayarlar.isciSayilari[static_cast<size_t>(i)] = m_sayilar[static_cast<size_t>(i + 1)]->text();
    IsKazasiAyarYaz(ayarlar);
}

void Frm_IsKazasiFormu::Yazdir()
{
    // Stored before the preview, so the values are kept even if the window is not left through its
    // exit steps.
    ayarYaz();
    AR_IsKazasiFormu isleyici(bilgi());
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_IsKazasiFormu"), isleyici,
                  QStringLiteral("AR_IsKazasiFormu"), this);
}

void Frm_IsKazasiFormu::cikisAdimlari()
{
    ayarYaz();
}

} // namespace nuvri
