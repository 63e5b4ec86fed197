// The cards that print a student's photo: the introduction card with photo (every student
// listed, one note line, the principal or the coordinator deputy principal signing) and the
// interns' identity card (classes ticked, their students listed and ticked, cards side by side
// as many as the page holds).
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "students/documents/TanitimKartiRaporu.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class IsaretResimCifti;

// Act_OgrenciTanitim_Karti2: the Form 5 card of Act_OgrenciTanitim_Karti with one note line,
// the signer chosen by the window, and the date left blank for a handwritten one.
class Act_OgrenciTanitim_Karti2 : public Act_OgrenciTanitim_Karti {
public:
    Act_OgrenciTanitim_Karti2(const grid::SpreadGrid& ogrenciler, QString aciklama, bool mudurImzalar);

    static QString raporAdi() { return QStringLiteral("Act_OgrenciTanitim_Karti2"); }

    void reportStart(report::Report& rapor) override;

private:
    QString m_aciklama;
    bool m_mudur;
};

class ogrenci_tanitim_karti_fotografli : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_tanitim_karti_fotografli(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QLineEdit* wtarih() const { return m_tarih; }
    QLineEdit* TXT_ACIKLAMA() const { return m_aciklama; }
    QRadioButton* OPT_ONAY(int i) const { return m_onay[i]; }

    // "&Liste Al": the cards of the ticked students in the preview.
    void Yazdir();

private:
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLineEdit* m_tarih = nullptr;
    QLineEdit* m_aciklama = nullptr;
    QRadioButton* m_onay[2] = {};
};

// AR_Kimlik_Karti_6 and, with the workplace line, AR_Kimlik_Karti_6_1.
class AR_Kimlik_Karti_6 : public IzgaraBelgeIsleyicisi {
public:
    AR_Kimlik_Karti_6(const grid::SpreadGrid& ogrenciler, bool isletmeli);

    QString raporAdi() const
    {
        return m_isletmeli ? QStringLiteral("AR_Kimlik_Karti_6_1") : QStringLiteral("AR_Kimlik_Karti_6");
    }

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    bool m_isletmeli;
};

// How many cards of the width stand side by side between the page's margins (at least one).
int YanYanaKart(report::Report& rapor, int kartGenisligi);

class Frm_Kimlik_Karti : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_Kimlik_Karti(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    QCheckBox* CHK_ISLETME_ADI_CIKSIN() const { return m_isletmeli; }

    // "ÖĞRENCİLERİ GÖSTER": the students of the ticked classes (every student when none is).
    void Goster();
    // "YAZDIR".
    void Yazdir();

private:
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    IsaretResimCifti* m_sinifResimleri = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QCheckBox* m_isletmeli = nullptr;
};

}  // namespace nuvri
