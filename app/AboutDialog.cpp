// The About box: its template, no parent of its own, and nothing to exchange.
#include "AboutDialog.h"

namespace {
constexpr UINT kAboutTemplate = 100;
} // namespace

// Without a parent the framework makes the main window the owner.
CAboutDialog::CAboutDialog() : CDialog(kAboutTemplate, nullptr) {}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::DoDataExchange(CDataExchange*) {}

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
END_MESSAGE_MAP()
