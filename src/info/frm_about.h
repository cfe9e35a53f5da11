/*
 * Declares the About window: the controls it places, and handlers for OK, System Info and a click
 * on the site address box. GetKeyValue forwards a registry lookup that clears KeyVal first and
 * returns false when the key or value cannot be read. The eventFilter turns a left-button release
 * on Text3 into Text3_Click.
 */
#pragma once

#include "exam/vocabulary.h"
#include "widgets/controls.h"
#include "widgets/form.h"

#include <QPushButton>

namespace qv {

// The About box: title, version, the support block and the system-information button.
class frmAbout : public Form {
    Q_OBJECT
  public:
    frmAbout();
    void Form_Load() override;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Text3_Click();

    void StartSysInfo();
    bool GetKeyValue(quint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);

    VbImage* picIcon;
    VbLabel* lblTitle;
    VbLabel* lblVersion;
    VbLabel* lblDisclaimer;
    VbLabel* Label2;
    VbTextBox* Text3;
    VbTextBox* Text2;
    VbLabel* Label3;
    VbLabel* Label1;
    VbImage* Image1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qv
