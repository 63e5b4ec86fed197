// The workplace picker: every workplace name; the caller reads the chosen name from
// gSecilenIsletmeAdi (empty when nothing was chosen) after the modal run.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class isletme_genel_liste : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString gSecilenIsletmeAdi READ gSecilenIsletmeAdi)
public:
    explicit isletme_genel_liste(QWidget* parent = nullptr);

    const QString& gSecilenIsletmeAdi() const { return m_secilen; }
    grid::SpreadGrid* vaSpread1() const { return m_izgara; }

    // "&Göster": the choice emptied, the grid filled with every name.
    void Goster();
    // "&Tamam": the current row's name becomes the choice; closes.
    void Tamam();
    // "İ&ptal (Esc)": the grid emptied; closes without a choice.
    void reject() override;

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QString m_secilen;
};

}  // namespace nuvri
