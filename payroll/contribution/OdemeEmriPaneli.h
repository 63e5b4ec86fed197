// FRA_ODEME_EMRI (" ÖDEME EMRİ BELGESİ "), the panel of the payroll window that holds the payment
// order's fixed data, its heading choice and its accounting lines. The data lives on between runs
// in the data root (OdemeEmri); the amounts are put in each time the panel opens and never kept.
#pragma once

#include "payroll/contribution/OdemeEmri.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class OdemeEmriPaneli : public QGroupBox {
    Q_OBJECT
public:
    explicit OdemeEmriPaneli(QWidget* ust);

    // The box of a settings line (TXT_BAGLI_OLDUGU_KURUM ... TXT_BIRIM_KODU).
    QLineEdit* kutu(OdemeEmriAlani alan) const { return m_kutular[static_cast<int>(alan)]; }
    QLineEdit* TXT_MUHASEBE_BIRIM_ADI() const { return kutu(OdemeEmriAlani::MuhasebeBirimAdi); }
    QCheckBox* CHK_ISLEM_FISI() const { return m_islemFisi; }
    grid::SpreadGrid* SPR_ODEME_EMRI() const { return m_satirlar; }
    QPushButton* dugme(const QString& ad) const;

    // At the window's load: the lines from their file without amounts, the boxes from theirs
    // (as many as its lines).
    void OdemeEmriAyarlariniOku();
    // On closing: the lines without amounts and the boxes go to their files; a failure is told.
    bool OdemeEmriAyarlariniYaz();
    // The order's amount into line 1 (debit) and line 2 (credit), with workplace rows.
    void OdemeEmriTutariniDoldur(bool isletmeVar, double tutar);

    // The panel's values and lines as the order prints them.
    QStringList degerler() const;
    QList<QStringList> satirlar() const;

private:
    void satirlariYaz(const QList<QStringList>& satirlar);

    QLineEdit* m_kutular[kOdemeEmriAlanSayisi] = {};
    QCheckBox* m_islemFisi = nullptr;
    grid::SpreadGrid* m_satirlar = nullptr;
};

} // namespace nuvri
