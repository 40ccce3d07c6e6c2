/* Dialogs built from arrays of widget create-info entries. */
#include "pkit_private.h"

/* Entry 0 creates the frame; the others become children of its client window, or of the frame
   itself when there is none. */
pkit_hwin_t pkit_dialog_create(const pkit_widget_info_t* info, int count, pkit_callback_t cb,
    pkit_hwin_t parent, int x0, int y0)
{
    if (!info || count < 1 || !info[0].create)
        return 0;
    pkit_lock();
    pkit_hwin_t dlg = info[0].create(&info[0], parent, x0, y0, cb);
    pkit_hwin_t client = pkit_frame_client(dlg);
    if (!client)
        client = dlg;
    for (int i = 1; i < count && dlg; ++i)
        if (info[i].create)
            info[i].create(&info[i], client, 0, 0, NULL);
    if (dlg) {
        /* Sent once the children exist, so the handler can already look them up. */
        pkit_msg_t m = { 0 };
        m.id = PKIT_MSG_INIT_DIALOG;
        pkit_send_message(client, &m);
    }
    pkit_unlock();
    return dlg;
}

void pkit_dialog_end(pkit_hwin_t dialog, int result)
{
    (void)result; /* dialogs here are never modal: nobody waits for it */
    pkit_lock();
    /* Accepts the client's handle too: the whole frame is deleted, children included. */
    pkit_hwin_t frame = pkit_frame_of(dialog);
    pkit_delete_window(frame ? frame : dialog);
    pkit_unlock();
}
