// The About box: its template, no parent of its own, and nothing to exchange.
#include "AboutDialog.h"

#include "ResourceIds.h"

// Without a parent the framework makes the main window the owner.
CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX, nullptr) {}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::DoDataExchange(CDataExchange*) {}

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
END_MESSAGE_MAP()
