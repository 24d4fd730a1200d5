/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_API_ORIGIN?: string;
  readonly VITE_SUBSCRIPTION_URL?: string;
  readonly VITE_COLLABORATION_BASE?: string;
  readonly VITE_CDN_BASE?: string;
  readonly VITE_TAG_MANAGER_CONTAINER?: string;
  readonly VITE_WEB_PUSH_CONFIG?: string;
  readonly VITE_WEB_PUSH_KEY?: string;
  readonly VITE_APP_VERSION?: string;
  readonly VITE_DEFAULT_TEAM_LOGO?: string;
  readonly VITE_APP_HOST?: string;
  readonly VITE_SERVICE_DOMAIN?: string;
  readonly VITE_PUBLIC_SITE?: string;
  readonly VITE_TERMS_URL?: string;
  readonly VITE_PRIVACY_URL?: string;
  readonly VITE_APP_STORE_URL?: string;
  readonly VITE_ANDROID_APP_ID?: string;
  readonly VITE_ASSISTANT_EMAIL?: string;
  readonly VITE_ASSISTANT_AVATAR?: string;
  readonly VITE_SCREENSHOT_SERVICE?: string;
  readonly VITE_FAVICON_SERVICE?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
