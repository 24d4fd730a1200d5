/** Typography of rendered markdown, in the theme's colours. */
export const MARKDOWN_PROSE_CLASSES = [
  'max-w-none text-[13px] text-primaryText',
  '[&_:is(h1,h2,h3,h4,h5,h6)]:m-0 [&_:is(h1,h2,h3,h4,h5,h6)]:font-semibold [&_:is(h1,h2,h3,h4,h5,h6)]:text-primaryText',
  '[&_h1]:text-[24px] [&_h2]:text-[20px] [&_h3]:text-[14px] [&_h4]:text-[13px] [&_h5]:text-[11px] [&_h6]:text-[11px]',
  '[&_p]:my-[6px] [&_p]:leading-[1.55] [&>:first-child]:mt-0',
  '[&_strong]:font-semibold [&_em]:italic [&_em]:text-secondaryText',
  '[&_:not(pre)>code]:rounded [&_:not(pre)>code]:bg-secondary [&_:not(pre)>code]:px-[6px] [&_:not(pre)>code]:py-[2px] [&_:not(pre)>code]:font-mono [&_:not(pre)>code]:text-[13px]',
  '[&_pre]:overflow-x-auto [&_pre]:rounded-[12px] [&_pre]:border [&_pre]:border-primaryBorder [&_pre]:bg-secondary [&_pre]:p-[16px]',
  '[&_blockquote]:border-l-4 [&_blockquote]:border-accent [&_blockquote]:pl-[16px] [&_blockquote]:italic [&_blockquote]:text-secondaryText',
  '[&_:is(ul,ol)]:my-[6px] [&_:is(ul,ol)]:pl-[20px] [&_ul]:list-disc [&_ol]:list-decimal [&_li]:my-[2px] [&_li]:leading-[1.55]',
  '[&_a]:text-accent [&_a]:underline [&_a]:decoration-2 [&_a]:underline-offset-2',
  '[&_hr]:my-[24px] [&_hr]:border-primaryBorder',
  '[&_table]:my-[16px] [&_table]:w-full [&_table]:border-collapse',
  '[&_thead]:border-b [&_thead]:border-primaryBorder [&_th]:bg-secondary [&_th]:p-[12px] [&_th]:text-left [&_th]:font-semibold',
  '[&_td]:border-b [&_td]:border-primaryBorder [&_td]:p-[12px] [&_tbody_tr:hover]:bg-secondary/50',
  '[&_img]:my-[16px] [&_img]:max-w-[320px] [&_img]:rounded-[12px] [&_img]:shadow-primary',
  '[&_figure]:my-[24px] [&_figcaption]:text-center [&_figcaption]:text-[14px] [&_figcaption]:text-secondaryText',
].join(' ');
