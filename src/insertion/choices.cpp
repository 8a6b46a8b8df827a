#include "insertion/choices.h"

const char16_t* const ChoiceCaptions[ChoiceCount] = {
    u"Продолжить партию",
    u"Новая ветка",
    u"Продолжить, выйдя из ветки",
    u"Выйти из ветки и начать новую",
    u"Комментарий",
    u"Пропустить",
};

uint8_t ChoiceEnabled[ChoiceCount] = {};
int8_t SelectedChoice = chContinue;
std::string CommentBuffer;
int32_t SavedLine = 0;
