// "Toplu Öğrenci Yükümlülük İşleme": the dependent flag of the students of chosen fields and
// branches, proposed from the age, changed by hand and saved together.
#pragma once

#include "insurance/statustools/OgrenciYukumlulugu.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QFrame;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class toplu_ogrenciyukumluluk : public QDialog {
    Q_OBJECT
public:
    explicit toplu_ogrenciyukumluluk(QWidget* parent = nullptr);

    grid::SpreadGrid* v3() const { return m_alanlar; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QFrame* frmRireriduzu() const { return m_yonetmelik; }

    // The day the ages are counted on (today unless a test sets it).
    void setBugun(const QDate& gun) { m_bugun = gun; }

    void AlanlariYukle();
    void OgrenciGoster();
    void YukumlulukHesapla();
    void Kaydet();
    void reject() override;

    // The student grid's rows as the logic takes them.
    QList<YukumlulukSatiri> ogrenciSatirlari() const;

private:
    void ogrencileriGoster(const QList<YukumlulukSatiri>& satirlar);

    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QFrame* m_yonetmelik = nullptr;
    QPushButton* m_goster = nullptr;
    QDate m_bugun = QDate::currentDate();
};

} // namespace nuvri
