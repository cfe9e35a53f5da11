#pragma once

#include "exam/vocabulary.h"
#include "platform/dialogs.h"
#include "platform/folder_claim.h"

#include <QString>

namespace qv {

// The message boxes of the login, exactly as the student sees them.
namespace login_messages {
MessageRequest emptyTicket();
MessageRequest offeredTickets(int setCount);
// The bank's last record names no set the login can draw (the count lies outside 1..327).
MessageRequest badSetCount(int setCount);
MessageRequest ticketOutOfRange(const QString& ticket);
MessageRequest badFolderTicket(const QString& ticket);
MessageRequest confirmData(const QString& ticket, const QString& name, const QString& identityCard);
MessageRequest secondLogin();
MessageRequest wrongPassword();
MessageRequest leaveLogin();
// The ticket's examination runs in another program, here or on another machine (holder);
// claimFile is the Windows path of its claim, for the proctor.
MessageRequest folderInUse(const QString& ticket, const FolderClaimHolder& holder,
                           const QString& claimFile);
// A step that failed (bank, record, files): what failed, in the login's style.
MessageRequest failure(const QString& text);
}  // namespace login_messages

// The remaining time in the notice window: minutes + "分" + seconds + "秒" (5400 gives 90分0秒).
QString noticeTimeText(int seconds);

// The caption of the main exam window and the ticket line of the exam bar.
QString mainWindowCaption(const QString& studentName, const QString& ticket);
QString barTicketLine(const QString& ticket, const QString& studentName);

}  // namespace qv
