/* Layout of one panel macro. The code (with its constants) starts at
 * MACRO_RO_BASE, the entry first; the data runs at MACRO_RW_BASE and its
 * initial values follow the code in the flat binary. */
SECTIONS
{
    . = MACRO_RO_BASE;
    .text : {
        KEEP(*(.text.Macro_Entry))
        *(.text .text.* .glue_7 .glue_7t .vfp11_veneer .v4_bx)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    }
    .ARM.exidx : {
        __exidx_start = .;
        *(.ARM.exidx* .gnu.linkonce.armexidx.*)
        __exidx_end = .;
    }
    __macro_ro_end = .;
    .data MACRO_RW_BASE : AT(__macro_ro_end) {
        *(.data .data.*)
        . = ALIGN(4);
    }
    .bss (NOLOAD) : {
        __bss_start__ = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        __bss_end__ = .;
    }
    end = .;
    /* Each macro owns one 1024-byte data slot; more would overwrite the
     * next macro's data on the panel. */
    ASSERT(SIZEOF(.data) + SIZEOF(.bss) <= 1024, "macro data exceeds its 1024-byte slot")
    /DISCARD/ : { *(.comment .note .note.* .ARM.attributes) }
}
