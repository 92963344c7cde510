/*
 * Keeps the prompt fields on the module and hands each prompt to the installed prompter.
 */
#include "editing/ZepModule.h"

namespace zep {

int ZepModule::AskUser() {
    // Without a prompter an OK-only prompt answers OK and any other prompt answers Cancel.
    if (!prompter) return gMsgButtons == ButtonsOK ? AnswerOK : AnswerCancel;
    return prompter(PromptRequest{gMsgTitle, gMsgText, gMsgIcon, gMsgButtons, gMsgDefault});
}

int ZepModule::ask(const QString& title, const QString& text, int icon, int buttons,
                   int defaultButton) {
    gMsgTitle = title;
    gMsgText = text;
    gMsgIcon = icon;
    gMsgButtons = buttons;
    gMsgDefault = defaultButton;
    return AskUser();
}

} // namespace zep
