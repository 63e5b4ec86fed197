// "(Form 16) Askerlik Erteleme Formu": every student in a grid the clerk completes (recruiting
// office, education, workplace address ...), the chosen row's status in a side panel, and the
// deferment form printed for the student of the current row.
#pragma once

#include "core/documents/BelgePenceresi.h"

#include <QList>

class QCheckBox;
class QDateEdit;
class QRadioButton;

namespace nuvri {

class frm_AskerlikDurumBelgesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit frm_AskerlikDurumBelgesi(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_ogrenciler; }

    // Fills the side panel from the row.
    void bilgiYaz(int satir);
    // "Askerlik Erteleme Belgesi Yazdır": the form of the current row's student.
    void ErtelemeYazdir();

private:
    void kur();
    void listele();
    void ayrilmaSecenekleriniAc(bool acik);

    grid::SpreadGrid* m_ogrenciler = nullptr;
    QList<QLineEdit*> m_metinler;         // Text1 .. Text8
    QCheckBox* m_devam = nullptr;         // Check1
    QCheckBox* m_ayrildi = nullptr;       // Check2
    QList<QRadioButton*> m_gecme;         // Option1
    QList<QRadioButton*> m_ayrilma;       // Option2
    QList<QRadioButton*> m_hak;           // Option3
    QDateEdit* m_ayrilmaTarihi = nullptr; // DTPicker3
    QDateEdit* m_bitirme = nullptr;       // DtpickerBitirmeTarih
    QWidget* m_ayrilmaTarihiEtiketi = nullptr;
};

} // namespace nuvri
