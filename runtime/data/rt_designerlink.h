#pragma once
/* Replies to the designer over the panel's transfer link. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Command state set by the transfer link: 1 history upload, 2 password
 * check, 3 version record, 4 version text, 6 and 7 password replies, 8 panel
 * type; 5 and 2000 wait for the link. */
extern int32_t LinkCommand;
extern uint8_t RecipeUploadWanted;
/* The last reply: a block of 32 bytes, or LinkReplyData for longer ones. */
extern uint8_t LinkReply[32];
extern int32_t LinkReplyLength;
extern const uint8_t* LinkReplyData;
/* What the designer sent with the password check; kept for the link only. */
typedef struct
{
    uint8_t set;
    int32_t first, second;
    int16_t third;
} rt_link_password_t;
extern rt_link_password_t LinkPassword;
extern uint8_t LinkHighSpeed;
extern uint8_t PanelTypeNumber;
extern uint8_t PanelTypeSent;

/* The transfer link takes each reply; it returns RT_LINK_WAIT to be asked
 * again after a pause, RT_LINK_GONE when nobody takes it any more (an upload
 * then ends). Without a sink a reply stays in LinkReply. */
enum { RT_LINK_TAKEN = 0, RT_LINK_WAIT = 1, RT_LINK_GONE = 2 };
typedef int (*rt_link_sink_t)(const uint8_t* bytes, int length);
extern rt_link_sink_t DesignerLinkSink;

void SendPasswordToPC(void);
void SendNoPasswordToPC(void);
void SendHMIVersionToPC(void);
void SendVersionText(void);
void SendHMITypeToPC(void);
void SendRecipeData(void);
void SendHistoryData(void);
/* Progress of an upload as the link reports it (":0NN%" while under way);
 * the upload box shows "100%" for anything else. */
extern char UploadProgress[16];

/* What the link asks of the screen and the task set above it, registered at
 * start-up; a member left NULL does nothing. */
typedef struct
{
    void (*show_message)(const char* title, const char* text);
    /* An upload has ended: the tasks it stopped run again. */
    void (*resume_tasks)(void);
} rt_designer_link_ui_t;
/* The table is copied; NULL clears it. */
void rt_designer_link_set_ui(const rt_designer_link_ui_t* ui);

/* One pass of the designer link task. */
void rt_designer_link_pass(void);
void rt_designer_link_reset(void);

#ifdef __cplusplus
}
#endif
